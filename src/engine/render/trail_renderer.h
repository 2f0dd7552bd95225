#pragma once

#include <deque>

#include "engine/render/gradient.h"
#include "engine/render/renderer.h"

namespace vantry {

/// Leaves a fading streak in the world behind its moving object. Disabling it clears the streak.
class TrailRenderer final : public Renderer {
public:
    /// How many seconds a point of the streak lasts.
    float time = 0.25f;
    /// From the head to the tail, in world units.
    Ramp<float> width{{0.14f, 0}};
    /// From the head to the tail.
    Gradient gradient{{Color::White(), Color::White().WithAlpha(0)}};
    /// While false, the streak fades out and does not grow.
    bool emitting = true;

    void Clear() { marks_.clear(); }
    int PointCount() const { return static_cast<int>(marks_.size()); }

    void Describe(Fields& fields) override;
    void OnDisable() override { Clear(); }
    void LateUpdate() override;
    void Draw(DrawList& list) override;

private:
    struct Mark {
        Vec2 position{};
        float age = 0;
    };

    std::deque<Mark> marks_;  ///< Newest first.
};

}  // namespace vantry
