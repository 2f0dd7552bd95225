#pragma once

#include "engine/core/ref.h"
#include "engine/render/renderer.h"

namespace vantry {

/// The root of a piece of interface: it lays out, draws and takes the pointer for everything below it.
///
/// The outermost canvas scales itself so that the reference size just fits the screen, and grows along the side that
/// has room to spare. A canvas inside another only gives its objects a `sortingOrder` of their own, as a popup needs.
class Canvas final : public Renderer {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};
    /// A canvas stops widening at 3:4, so that in a wide window the controls stay near the game.
    static constexpr float kWidest = 1440;

    /// The camera that an outermost canvas is drawn with, among its sprites. Without one it lies above all cameras.
    Ref<Camera> worldCamera;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;
    bool IsScreenSpace() const override { return true; }
    Camera* ScreenCamera() const override;

    bool IsOutermost() const;
    /// Screen pixels per canvas unit.
    static float ScaleFactor();
    /// The rectangle of an outermost canvas, and that of the whole screen, in canvas units about their centre.
    static Rect Area();
    static Rect ScreenArea();

    /// Brings the layout of everything below up to date now. It happens by itself once a frame, before drawing.
    void LayOut();

private:
    void FitScreen();
};

}  // namespace vantry
