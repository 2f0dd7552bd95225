#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vantry {

/// An upright, orthographic view of the world, centred on its object.
///
/// It always shows a 9:16 frame whole: a narrower screen sees more above and below, a wider one more at the sides.
class Camera final : public Component {
public:
    /// Half the height of the 9:16 frame, in world units.
    float orthographicSize = 6;
    /// Cameras paint in order of depth, the lowest first.
    float depth = 0;
    /// The layers it shows.
    LayerMask cullingMask = LayerMask::All();
    /// Painted over the whole screen first. When clear, what lower cameras painted shows through.
    Color clearColor = Color::Clear();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The enabled camera whose object is tagged "MainCamera", or null.
    static Camera* Main();
    /// The enabled cameras, lowest depth first.
    static std::vector<Camera*> All();

    /// The map from world coordinates to screen pixels.
    Affine View() const;
    Vec2 WorldToScreen(Vec2 world) const { return View().Point(world); }
    Vec2 ScreenToWorld(Vec2 screen) const { return View().Inverse().Point(screen); }

    /// The world rectangle that holds the view on every screen from 9:20 to 3:4. Rules use it in place of the
    /// actual view, so that the window's shape cannot change a game.
    Rect PlayArea() const;
};

}  // namespace vantry
