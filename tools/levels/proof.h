#pragma once

#include <string>

#include "app/options.h"

namespace vantry {

struct Proof {
    bool ok = false;
    /// One line of JSON.
    std::string report;
};

/// Plays a level as docs/levels.md tells, to show that it can be won, can be lost and does nothing by itself.
Proof Prove(const std::string& key, const AppOptions& options, bool allOrders);

}  // namespace vantry
