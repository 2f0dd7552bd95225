#pragma once

#include <string_view>

#include "engine/skeleton/skeleton.h"

/// Helpers for skeletons in the world and in the interface alike.
namespace vantry::SkeletonExtension {

/// Dresses the skeleton in a fresh copy of the named skin, from this frame on.
/// A name that its data lacks is an `InvalidArgumentError`, and leaves it dressed as it was.
void ChangeSkin(Skeleton& skeleton, std::string_view skinName);

/// Starts an animation on the main track, unless it is the current one, which then goes on undisturbed.
void PlayUnlessCurrent(Skeleton& skeleton, std::string_view animationName, bool loop);

/// The animation's length in seconds, or 0 if there is none of that name.
inline float DurationAnimation(const Skeleton& skeleton, std::string_view animationName) {
    return skeleton.Duration(animationName);
}

}  // namespace vantry::SkeletonExtension
