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

    enum class FetchStatus { Success = 0, Failure = 1, Pending = 2 };
    /// Why the last fetch failed: `Invalid` when it did not fail, or its answer held no values.
    enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

    struct FetchInfo {
        FetchStatus lastFetchStatus = FetchStatus::Failure;
        FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
        /// Set when the server asked to be left alone for a while.
        std::optional<DateTime> throttledEndTime{};
    };

    RemoteConfig();

    /// The values of keys that the server does not publish.
    void SetDefaults(Values defaults) { defaults_ = std::move(defaults); }

    /// Downloads the published values, which have no effect until they are activated.
    Task<> Fetch();
    /// How the last fetch went; `Pending` while one is under way.
    const FetchInfo& Info() const { return info_; }

    /// Makes the values fetched last the active ones, from the next frame: whoever reads at once reads those that
    /// were active before. Nothing needs to wait for it.
    void ActivateAsync();

    /// The active value, or else the default; empty when the key has neither.
    std::string Text(const std::string& key) const;
    /// Nothing when the text is not a decimal number, the empty text included.
    std::optional<int> Integer(const std::string& key) const;
    /// The empty text reads false; nothing when the text is no word for true or false.
    std::optional<bool> Boolean(const std::string& key) const;

private:
    Values defaults_;
    Values active_;
    std::optional<Values> fetched_;
    FetchInfo info_;
};

}  // namespace vantry
