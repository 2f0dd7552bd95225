#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/time.h"

namespace vantry {

/// The values that the server publishes for the game, as a service. The active ones are kept in the data folder, so
/// a run without a network has those of the last run with one.
class RemoteConfig {
public:
    using Values = std::map<std::string, std::string>;

    struct FetchInfo {
        bool succeeded = false;
        /// Set when the server asked to be left alone for a while.
        std::optional<DateTime> throttledUntil{};
    };

    RemoteConfig();

    /// The values of keys that the server does not publish.
    void SetDefaults(Values defaults) { defaults_ = std::move(defaults); }

    /// Downloads the published values, which have no effect until `Activate`.
    Task<FetchInfo> Fetch();
    void Activate();

    /// Nothing when the key has neither an active value nor a default, or its text is not of the type asked for.
    std::optional<std::string> Text(const std::string& key) const;
    std::optional<int> Integer(const std::string& key) const;
    std::optional<bool> Boolean(const std::string& key) const;

private:
    Values defaults_;
    Values active_;
    std::optional<Values> fetched_;
};

}  // namespace vantry
