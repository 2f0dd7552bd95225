/*
 * Ties three component classes to the text names they are registered under; each name matches its
 * class, so renaming one means changing both.
 */
#include "engine/skeleton/components.h"

#include "engine/scene/component_registry.h"
#include "engine/skeleton/keyframe_track.h"
#include "engine/skeleton/skeleton_image.h"
#include "engine/skeleton/skeleton_view.h"

namespace vantry {

void RegisterSkeletonComponents(ComponentRegistry& registry) {
    registry.Add<KeyframeTrack>("KeyframeTrack");
    registry.Add<SkeletonImage>("SkeletonImage");
    registry.Add<SkeletonView>("SkeletonView");
}

}  // namespace vantry
