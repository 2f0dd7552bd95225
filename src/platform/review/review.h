#pragma once

#include <optional>

#include "engine/async/task.h"

namespace vantry {

/// The store's leave to show its review sheet.
struct ReviewInfo {};

/// The store's in-app review. The rating that the player gives is noted in "reviews.log" in the data folder.
namespace Review {

/// Answers a frame later; with nothing when the store cannot be reached.
Task<std::optional<ReviewInfo>> RequestFlow();

/// Shows the sheet and ends when it is gone. As in a store, the game is not told what the player chose.
Task<> LaunchFlow(ReviewInfo info);

}  // namespace Review
}  // namespace vantry
