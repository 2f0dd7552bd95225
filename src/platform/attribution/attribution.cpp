/*
 * Appends each revenue report to a journal as a line of JSON, and reads the lines back as records,
 * skipping those that do not parse.
 */
#include "platform/attribution/attribution.h"

#include <nlohmann/json.hpp>

#include "engine/core/environment.h"
#include "engine/core/service.h"

namespace vantry {

// The member names become the JSON keys, and reading requires every one, so renaming or adding a
// member makes lines already written fail to convert.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AdRevenue, source, revenue, currency, network, placement, unit)

Attribution::Attribution() : journal_(Service<Environment>().dataDir, "attribution.jsonl") {}

void Attribution::TrackAdRevenue(const AdRevenue& revenue) {
    journal_.Append(nlohmann::json(revenue).dump());
}

std::vector<AdRevenue> Attribution::Records() const {
    std::vector<AdRevenue> records;
    for (const std::string& line : journal_.Read()) {
        const auto record = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
        if (!record.is_discarded()) records.push_back(record.get<AdRevenue>());
    }
    return records;
}

}  // namespace vantry
