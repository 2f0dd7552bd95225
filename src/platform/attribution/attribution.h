#pragma once

#include <string>
#include <vector>

#include "platform/journal.h"

namespace vantry {

/// What one advert earned, and where.
struct AdRevenue {
    /// Which advertising service reported it.
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network{};
    std::string placement{};
    std::string unit{};

    bool operator==(const AdRevenue&) const = default;
};

/// The attribution service. It keeps revenue in `attribution.jsonl` in the data folder, one JSON object a line.
class Attribution {
public:
    Attribution();

    void TrackAdRevenue(const AdRevenue& revenue);

    /// The revenue still on record, oldest first.
    std::vector<AdRevenue> Records() const;

private:
    Journal journal_;
};

}  // namespace vantry
