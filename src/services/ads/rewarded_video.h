#pragma once

#include <optional>

#include "engine/core/subscription.h"

namespace vantry {
class Entity;
class SceneObject;
}  // namespace vantry

/// How every screen asks for a rewarded video, whichever back-end serves it.
///
/// `onEarned` runs at most once, on the main thread, as the watched video closes, and never after `caller` has been
/// destroyed. `Utils::pauseUpdateFetchIcon` is set by a request and cleared by any answer to it.
namespace vantry::RewardedVideo {

/// Sends the request event and asks the chosen back-end, if there is one.
void Request(const Entity& caller, Action onEarned);

/// The same, but with no back-end it does nothing at all. The buttons of a level use it.
void RequestIfAvailable(const Entity& caller, Action onEarned);

/// `Request` on a phone; elsewhere `onEarned` runs at once. The shops use it.
void RequestOrGrant(const Entity& caller, Action onEarned);

/// Whether a video is ready to show; empty when there is no back-end.
std::optional<bool> IsReady();

/// Shows `mark` while no video is ready, and hides it when one is. It is left alone while a request is pending and
/// when there is no back-end. Call it every frame.
void RefreshLoadingMark(SceneObject& mark);

}  // namespace vantry::RewardedVideo
