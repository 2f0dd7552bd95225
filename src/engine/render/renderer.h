#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vantry {

class Camera;
class DrawList;

/// The base of every component that draws.
///
/// Cameras paint in order of depth. Each paints the enabled renderers on its layers by sorting order, and those of
/// equal order as they stand in the hierarchy. Screen overlays come last, in the same order.
class Renderer : public Component {
public:
    int sortingOrder = 0;

    void Describe(Fields& fields) override;

    /// Adds this renderer's triangles. The list's transform starts as the object's DrawMatrix.
    /// It is never called without a display, so it must not change what the game does.
    virtual void Draw(DrawList& list) = 0;

    /// The rectangle covered, in the object's own coordinates.
    virtual Rect LocalBounds() const { return {}; }
    /// The world rectangle covered.
    Rect Bounds() const;
    /// Whether the bounds touch the play area of a camera that shows this layer, whatever the window's shape.
    bool IsInView() const;

    /// True for a renderer whose world coordinates are screen pixels, such as a canvas. Cameras leave out the
    /// ordinary renderers below it in the hierarchy: it calls their Draw itself, where it wants them.
    virtual bool IsScreenSpace() const { return false; }
    /// The camera that a screen-space renderer is painted with, or null for an overlay above all cameras.
    virtual Camera* ScreenCamera() const { return nullptr; }
};

/// Notices the moment at which a renderer leaves every camera's play area.
class ViewExit {
public:
    /// True once each time the renderer, in view at the last call, is no longer.
    bool Happened(const Renderer& renderer) {
        const bool wasInView = inView_;
        inView_ = renderer.IsInView();
        return wasInView && !inView_;
    }

private:
    bool inView_ = false;
};

}  // namespace vantry
