/*
 * Changes the skin or the animation of a skeleton.
 */
#include "state/skeleton/skeleton_extension.h"

namespace vantry::SkeletonExtension {

void ChangeSkin(Skeleton& skeleton, std::string_view skinName) {
    Skin skin{.name = "new_skin"};
    // The lookup comes before `SetSkin`, so an unknown name throws while the old skin is on.
    skin.Add(skeleton.SkinNamed(skinName));
    skeleton.SetSkin(std::move(skin));
}

void PlayUnlessCurrent(Skeleton& skeleton, std::string_view animationName, bool loop) {
    // Only the name is compared, so a different `loop` alone changes nothing.
    if (skeleton.AnimationName() != animationName) skeleton.SetAnimation(0, animationName, loop);
}

}  // namespace vantry::SkeletonExtension
