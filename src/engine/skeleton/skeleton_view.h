#pragma once

#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton.h"

namespace vantry {

/// A skeleton in the world, with its root on the object. It animates whether or not it is drawn.
class SkeletonView final : public Renderer, public Skeleton {
public:
    Color color;

    void Describe(Fields& fields) override;
    void Validate() override { CheckNames(); }
    void Awake() override { Wake(); }
    void Update() override { Advance(Time::Delta()); }
    void Draw(DrawList& list) override { DrawPose(list, ArtScale(), color); }
    Rect LocalBounds() const override { return PoseBounds(ArtScale()); }

private:
    float ArtScale() const;
};

}  // namespace vantry
