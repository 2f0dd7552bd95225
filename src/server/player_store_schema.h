#pragma once

#include <chrono>

namespace vantry {

class StoreConnection;

/// Creates the tables that are missing, and brings a file written by an earlier version up to date. Safe while
/// other servers open the same database.
void PrepareSchema(StoreConnection& connection, bool postgres, std::chrono::system_clock::time_point now);

/// Counts the leaderboards' rows again from the statistics. Call within a transaction that writes.
void RecountRanks(StoreConnection& connection);

}  // namespace vantry
