#include "server/server_config.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <fstream>
#include <set>
#include <stdexcept>

namespace vantry {
namespace {

void Require(bool condition, const YAML::Node& where, const std::string& message) {
    if (!condition) throw YAML::Exception(where.Mark(), message);
}

std::string TextOf(const YAML::Node& value) {
    if (value.IsNull()) return "";
    Require(value.IsScalar(), value, "expected a text");
    return value.Scalar();
}

/// The text of a map's key, refused when the map has already given it: the reader would quietly keep one of the two.
std::string UniqueKey(std::set<std::string>& seen, const YAML::Node& key) {
    std::string name = TextOf(key);
    Require(seen.insert(name).second, key, fmt::format("'{}' is given twice", name));
    return name;
}

void ReadSetting(ServerConfig& config, const std::string& name, const YAML::Node& key, const YAML::Node& value) {
    if (name == "titleId") {
        config.titleId = TextOf(value);
    } else if (name == "country") {
        config.country = TextOf(value);
    } else if (name == "tokenLifetime") {
        const int seconds = value.as<int>(0);
        Require(seconds > 0, key, "tokenLifetime must be a positive number of seconds");
        config.tokenLifetime = std::chrono::seconds(seconds);
    } else if (name == "remote") {
        Require(value.IsMap() || value.IsNull(), key, "remote must be a map of keys to values");
        std::set<std::string> seen;
        for (const auto& entry : value) config.remote[UniqueKey(seen, entry.first)] = TextOf(entry.second);
    } else {
        Require(false, key, fmt::format("unknown setting '{}'", name));
    }
}

}  // namespace

ServerConfig ServerConfig::Load(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream || std::filesystem::is_directory(file)) {
        throw std::runtime_error(fmt::format("{}: cannot read the file", file.string()));
    }
    try {
        const YAML::Node root = YAML::Load(stream);
        Require(root.IsMap() || root.IsNull(), root, "expected a map of settings");
        ServerConfig config;
        std::set<std::string> seen;
        for (const auto& entry : root) ReadSetting(config, UniqueKey(seen, entry.first), entry.first, entry.second);
        return config;
    } catch (const YAML::Exception& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
    }
}

}  // namespace vantry
