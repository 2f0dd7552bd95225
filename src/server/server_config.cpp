/*
 * Reads the server's settings from a YAML file. `Load` starts from the defaults and passes each
 * top-level entry to `ReadSetting`, so a setting that the file leaves out keeps its default. The
 * helpers report a mistake by throwing a `YAML::Exception` that carries a position, mostly through
 * `Require`, and `Load` turns it into a `std::runtime_error` with file and line. Unknown settings
 * and repeated ones are mistakes too.
 */
#include "server/server_config.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <fstream>
#include <set>
#include <stdexcept>

namespace vantry {
namespace {

// The message is built before the call, even when the condition holds, so building it must work
// for good input too.
void Require(bool condition, const YAML::Node& where, const std::string& message) {
    if (!condition) throw YAML::Exception(where.Mark(), message);
}

std::string TextOf(const YAML::Node& value) {
    // A key with nothing after it, such as `titleId:`, reads as the empty text.
    if (value.IsNull()) return "";
    Require(value.IsScalar(), value, "expected a text");
    // This is the text as written, so an unquoted 007 keeps its zeros.
    return value.Scalar();
}

/// The text of a map's key, refused when the map has already given it: the reader would quietly keep one of the two.
std::string UniqueKey(std::set<std::string>& seen, const YAML::Node& key) {
    std::string name = TextOf(key);
    Require(seen.insert(name).second, key, fmt::format("'{}' is given twice", name));
    return name;
}

int PositiveNumber(const YAML::Node& key, const YAML::Node& value) {
    // The fallback of 0 stands in for anything that is not an int, so one test refuses "ten", 0
    // and -3 alike.
    const int number = value.as<int>(0);
    Require(number > 0, key, fmt::format("{} must be a positive whole number", TextOf(key)));
    return number;
}

void ReadBounds(ServerConfig& config, const YAML::Node& key, const YAML::Node& value) {
    Require(value.IsMap() || value.IsNull(), key, "statistics must map each name to its least and most value");
    // A list in the file replaces the default statistics instead of adding to them. An empty one
    // leaves none that can be submitted.
    config.statistics.clear();
    std::set<std::string> seen;
    for (const auto& entry : value) {
        const YAML::Node& bounds = entry.second;
        Require(bounds.IsMap() && bounds["least"] && bounds["most"], entry.first, "a statistic needs least and most");
        // Without a fallback, a bound that is not an int throws a `YAML::Exception`, which `Load`
        // reports like the other mistakes.
        const ServerConfig::Bounds read{bounds["least"].as<int>(), bounds["most"].as<int>()};
        Require(read.least <= read.most, entry.first, "least must not be above most");
        config.statistics[UniqueKey(seen, entry.first)] = read;
    }
}

// Unlike the statistics, limits that the file does not name keep their defaults.
void ReadLimits(ServerConfig::Limits& limits, const YAML::Node& key, const YAML::Node& value) {
    Require(value.IsMap(), key, "limits must be a map");
    std::set<std::string> seen;
    for (const auto& entry : value) {
        const std::string name = UniqueKey(seen, entry.first);
        int* const setting = name == "signInsPerMinute"   ? &limits.signInsPerMinute
                             : name == "failuresPerName"  ? &limits.failuresPerName
                             : name == "playersPerMinute" ? &limits.playersPerMinute
                             : name == "hashesAtOnce"     ? &limits.hashesAtOnce
                                                          : nullptr;
        // Must come before the assignment below, which writes through the pointer.
        Require(setting != nullptr, entry.first, fmt::format("unknown limit '{}'", name));
        *setting = PositiveNumber(entry.first, entry.second);
    }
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
    } else if (name == "statistics") {
        ReadBounds(config, key, value);
    } else if (name == "limits") {
        ReadLimits(config.limits, key, value);
    } else if (name == "proxies") {
        Require(value.IsSequence(), key, "proxies must be a list of addresses");
        for (const auto& address : value) config.proxies.push_back(TextOf(address));
    } else if (name == "idlePlayerLifetime") {
        config.idlePlayerLifetime = std::chrono::seconds(PositiveNumber(key, value));
    } else if (name == "remote") {
        Require(value.IsMap() || value.IsNull(), key, "remote must be a map of keys to values");
        std::set<std::string> seen;
        // A key without a value is published as an empty text.
        for (const auto& entry : value) config.remote[UniqueKey(seen, entry.first)] = TextOf(entry.second);
    } else {
        Require(false, key, fmt::format("unknown setting '{}'", name));
    }
}

}  // namespace

ServerConfig ServerConfig::Load(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // Opening a directory as a stream can succeed on some systems, so it is tested for separately.
    if (!stream || std::filesystem::is_directory(file)) {
        throw std::runtime_error(fmt::format("{}: cannot read the file", file.string()));
    }
    try {
        const YAML::Node root = YAML::Load(stream);
        // An empty file gives a null root, which is allowed and means all defaults.
        Require(root.IsMap() || root.IsNull(), root, "expected a map of settings");
        ServerConfig config;
        std::set<std::string> seen;
        // The lifetimes are compared after this loop because the file may give them in either
        // order. A `tokenLifetime` of 2592001 alone is refused, as the default of 30 days is
        // 2592000 seconds.
        for (const auto& entry : root) ReadSetting(config, UniqueKey(seen, entry.first), entry.first, entry.second);
        // A player's token must not outlive the player.
        Require(config.idlePlayerLifetime >= config.tokenLifetime, root,
                "idlePlayerLifetime must not be shorter than tokenLifetime");
        return config;
    } catch (const YAML::Exception& error) {
        // yaml-cpp counts lines from 0.
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
    }
}

}  // namespace vantry
