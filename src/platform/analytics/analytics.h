#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/journal.h"

namespace vantry {

/// A named text or number that goes with an event.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, std::string> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

/// Something that happened in the game, with its parameters in order.
struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

/// The analytics service. It keeps events in `analytics.jsonl` in the data folder, one JSON object a line.
class Analytics {
public:
    /// The service's own name for the parameter that names a level.
    static constexpr const char* kLevelNameParameter = "level_name";

    Analytics();

    void LogEvent(const AnalyticsEvent& event);

    /// The events still on record, oldest first.
    std::vector<AnalyticsEvent> Events() const;

private:
    Journal journal_;
};

}  // namespace vantry
