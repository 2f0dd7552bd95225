#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

namespace vantry {

/// What the operator of a server decides. The file's format is in docs/server.md.
struct ServerConfig {
    /// When not empty, logins that name another title are refused.
    std::string titleId{};
    /// The country code that the geolocation path answers.
    std::string country = "US";
    std::chrono::seconds tokenLifetime = std::chrono::hours(24);
    /// The values published through the remote configuration.
    std::map<std::string, std::string> remote{};

    /// Reads a configuration file; throws `std::runtime_error` naming the file and line of a mistake.
    static ServerConfig Load(const std::filesystem::path& file);
};

}  // namespace vantry
