/*
 * Writes each event to a journal as a line of JSON and rebuilds the events from those lines.
 * LogEvent and ToEvent must agree on the shape: a name under "event" and an object of strings and
 * integers under "parameters". The ordered JSON type keeps the parameters in the order they were
 * given.
 */
#include "platform/analytics/analytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/environment.h"
#include "engine/core/service.h"

namespace vantry {
namespace {

using Json = nlohmann::ordered_json;

AnalyticsEvent ToEvent(const Json& record) {
    AnalyticsEvent event{record.at("event"), {}};
    for (const auto& [name, value] : record.at("parameters").items()) {
        if (value.is_string()) {
            event.parameters.push_back({name, value.get<std::string>()});
        } else {
            event.parameters.push_back({name, value.get<std::int64_t>()});
        }
    }
    return event;
}

}  // namespace

Analytics::Analytics() : journal_(Service<Environment>().dataDir, "analytics.jsonl") {}

void Analytics::LogEvent(const AnalyticsEvent& event) {
    Json parameters = Json::object();
    for (const AnalyticsParameter& parameter : event.parameters) {
        // Stores text or number under its own JSON type, by which ToEvent picks the variant's
        // alternative. A repeated name keeps its last value.
        std::visit([&](const auto& value) { parameters[parameter.name] = value; }, parameter.value);
    }
    journal_.Append(Json{{"event", event.name}, {"parameters", parameters}}.dump());
}

std::vector<AnalyticsEvent> Analytics::Events() const {
    std::vector<AnalyticsEvent> events;
    for (const std::string& line : journal_.Read()) {
        // Without exceptions, a broken line comes back as a discarded value, so the lines after it
        // are still read.
        const Json record = Json::parse(line, nullptr, /*allow_exceptions=*/false);
        // A game that was killed may have left half a line.
        if (!record.is_discarded()) events.push_back(ToEvent(record));
    }
    return events;
}

}  // namespace vantry
