/*
 * Grants a review request after a frame unless the environment is offline, then shows the sheet
 * and waits until its reference no longer finds an object.
 */
#include "platform/review/review.h"

#include "engine/core/environment.h"
#include "engine/core/service.h"
#include "engine/scene/instantiate.h"

namespace vantry::Review {

Task<std::optional<ReviewInfo>> RequestFlow() {
    co_await NextFrame();
    if (Service<Environment>().offline) co_return std::nullopt;
    co_return ReviewInfo{};
}

Task<> LaunchFlow(ReviewInfo /*info*/) {
    const Ref<SceneObject> sheet = Instantiate("sheets/review");
    co_await Until([&sheet] { return !sheet; });
}

}  // namespace vantry::Review
