#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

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

    /// The values a statistic may take. A statistic that is not listed cannot be submitted.
    struct Bounds {
        int least = 0;
        int most = 0;
    };
    /// The level board holds the number of the level to play, so at most the number of levels plus one.
    std::map<std::string, Bounds> statistics{{"VANTRY_LB", {1, 481}}, {"VANTRY_LB_EVENT1", {0, 100'000}}};

    /// What one client may ask of the server; see docs/server.md.
    struct Limits {
        int signInsPerMinute = 10;
        int failuresPerName = 5;
        int playersPerMinute = 20;
        int hashesAtOnce = 4;
    };
    Limits limits{};

    /// The addresses of proxies in front of the server, whose X-Forwarded-For names the client.
    std::vector<std::string> proxies{};

    /// Players who hold no name, statistic or data are removed this long after their last login.
    std::chrono::seconds idlePlayerLifetime = std::chrono::days(30);

    /// Reads a configuration file; throws `std::runtime_error` naming the file and line of a mistake.
    static ServerConfig Load(const std::filesystem::path& file);
};

}  // namespace vantry
