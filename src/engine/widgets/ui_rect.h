#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vantry {

class Node;

/// Two points of a parent's rectangle, as fractions of it.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
    /// Takes the whole screen in place of the parent, for backdrops and dims. The parent must be centred on it.
    bool onScreen = false;
};

/// A name such as `top-left` or `fill`, `[x, y]`, or `[left, bottom, right, top]`.
void ReadField(const Node& node, Anchors& anchors);

/// Gives an interface object a rectangle, placed against its parent's; docs/interface.md says how it is authored.
///
/// The size is the distance between the anchors plus `sizeDelta`, and the object's local position is where the pivot
/// lies. Moving the object moves the rectangle, and when the anchors move they carry it along. An object without a
/// UiRect shares the rectangle of its parent.
class UiRect final : public Component {
public:
    Vec2 sizeDelta{0};

    void Describe(Fields& fields) override;
    void OnEnable() override { Place(); }

    /// The point that the object turns and scales about, as a fraction of the rectangle.
    Vec2 Pivot() const { return pivot_; }
    /// Keeps the anchored position, so the rectangle shifts.
    void SetPivot(Vec2 pivot);
    Vec2 AnchorMin() const { return anchors_.min; }
    Vec2 AnchorMax() const { return anchors_.max; }
    /// Keeps the anchored position and `sizeDelta`.
    void SetAnchors(Vec2 min, Vec2 max);

    Vec2 Size() const;
    void SetSize(Vec2 size);

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// The rectangle in the object's own coordinates.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right. On a canvas, world coordinates are screen pixels.
    std::array<Vec2, 4> WorldCorners() const;
    Rect WorldRect() const;

    /// Follows the anchors now. The canvas does it once a frame, before drawing.
    void Place();

private:
    Rect ParentRect() const;

    Anchors anchors_;
    Vec2 pivot_{0.5f};
    /// Where the anchors were when the object was last placed; the rest of its local position is the offset from them.
    Vec2 anchorPoint_{0};
};

/// The rectangle of any interface object, in its own coordinates.
Rect LocalRectOf(const SceneObject& object);
/// The bounds of that rectangle in the world: screen pixels, on a canvas.
Rect WorldRectOf(const SceneObject& object);

}  // namespace vantry
