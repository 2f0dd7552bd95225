/*
 * Describes a world skeleton's fields and sets its drawing scale.
 */
#include "engine/skeleton/skeleton_view.h"

#include "engine/skeleton/skeleton_data.h"

namespace vantry {

void SkeletonView::Describe(Fields& fields) {
    Renderer::Describe(fields);
    DescribeSkeleton(fields);
    fields("color", color);
}

// With a unit of 160, art 320 units wide spans 2 world units.
float SkeletonView::ArtScale() const {
    return IsValid() ? 1 / Data().unit : 1;
}

}  // namespace vantry
