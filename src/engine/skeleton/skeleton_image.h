#pragma once

#include "engine/skeleton/skeleton.h"
#include "engine/widgets/graphic.h"

namespace vantry {

/// A skeleton in the interface, with its root on the object's pivot. The object's rectangle does not size it.
class SkeletonImage final : public Graphic, public Skeleton {
public:
    /// Units of the canvas in one unit of the art.
    float artScale = 1;

    void Describe(Fields& fields) override {
        Graphic::Describe(fields);
        DescribeSkeleton(fields);
        fields("artScale", artScale);
    }
    void Validate() override { CheckNames(); }
    void Awake() override { Wake(); }
    void Update() override { Advance(Time::Delta()); }
    void Draw(DrawList& list) override { DrawPose(list, artScale, color); }
};

}  // namespace vantry
