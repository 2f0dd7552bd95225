#include "state/skeleton/skeleton_extension.h"

namespace vantry::SkeletonExtension {

void ChangeSkin(Skeleton& skeleton, std::string_view skinName) {
    Skin skin{.name = "new_skin"};
    skin.Add(skeleton.SkinNamed(skinName));
    skeleton.SetSkin(std::move(skin));
}

}  // namespace vantry::SkeletonExtension
