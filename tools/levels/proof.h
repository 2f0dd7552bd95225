#pragma once

#include <string>

#include "app/options.h"

namespace vantry {

struct Proof {
    bool ok = false;
    /// One line of JSON.
    std::string report;
};

struct ProofRequest {
    /// Also try every order of the pins and ropes.
    bool allOrders = false;
    /// Also play the solution at 60 frames a second with this many seeds past those of a plain check, to find a level
    /// that only luck wins.
    int moreSeeds = 0;
};

/// Plays a level as docs/levels.md tells, to show that it can be won, can be lost and does nothing by itself.
Proof Prove(const std::string& key, const AppOptions& options, const ProofRequest& request);

}  // namespace vantry
