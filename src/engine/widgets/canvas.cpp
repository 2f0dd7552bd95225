/*
 * Fits an outermost canvas to the screen, lays out the tree below it and draws that tree. Layout
 * takes two walks: measuring goes from the leaves up, then arranging goes from the root down.
 * Drawing hands the combined group effect down by value, while transform, tint and clips are state
 * of the one draw list. The drawing walk stops at nested canvases, but the layout walks go through
 * them.
 */
#include "engine/widgets/canvas.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/hierarchy.h"
#include "engine/widgets/interface.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/ui_rect.h"

namespace vantry {
namespace {

void MeasureTree(const SceneObject& object) {
    if (!object.ActiveSelf()) return;
    // Children come first, so that a step can build on what the steps below it have measured.
    for (int i = 0; i < object.ChildCount(); ++i) MeasureTree(object.Child(i));
    ForEachEnabled<LayoutStep>(object, [](LayoutStep& step) { step.Measure(); });
}

void ArrangeChildren(const SceneObject& object) {
    ForEachEnabled<LayoutStep>(object, [](LayoutStep& step) { step.Arrange(); });
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (!child.ActiveSelf()) continue;
        // The child is placed after its parent's steps have arranged and before its own steps run,
        // so each level works from a settled rectangle.
        if (auto* rect = child.GetComponent<UiRect>()) rect->Place();
        ArrangeChildren(child);
    }
}

void DrawTree(const SceneObject& object, GroupEffect outer, DrawList& list) {
    const GroupEffect group = outer.With(object);
    // Alphas multiply on the way down, so nothing below a fully faded group could show and the
    // whole branch is skipped.
    if (group.alpha <= 0) return;

    // The clip goes on before the object's own renderers and comes off after its children, so it
    // cuts both. Every push needs its pop, or the clip would stay on for whatever is drawn next.
    const bool clips = EnabledComponent<ClipMask>(object) != nullptr;
    if (clips) {
        list.SetTransform(object.WorldMatrix());
        list.PushClip(LocalRectOf(object));
    }
    ForEachEnabled<Renderer>(object, [&](Renderer& renderer) {
        // The canvas is itself a renderer on the object where the walk starts. Drawing it here
        // would call `Canvas::Draw` again without end.
        if (renderer.IsScreenSpace()) return;
        const auto* graphic = dynamic_cast<const Graphic*>(&renderer);
        const Color tint = graphic ? graphic->stateTint : Color::White();
        // Set afresh for each renderer, so that nothing an earlier one left in the list carries
        // over.
        list.SetTransform(object.WorldMatrix());
        list.SetBlend(Blend::Normal);
        list.SetTint(tint.WithAlpha(tint.a * group.alpha));
        renderer.Draw(list);
    });
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (child.ActiveSelf() && !child.GetComponent<Canvas>()) DrawTree(child, group, list);
    }
    if (clips) list.PopClip();
}

const Canvas* CanvasAbove(const Canvas& canvas) {
    // The search starts at the parent so that a canvas does not find itself.
    const SceneObject* parent = canvas.Object().Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

}  // namespace

void Canvas::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("worldCamera", worldCamera);
}

void Canvas::OnEnable() {
    Service<Interface>().Add(*this);
    FitScreen();
}

void Canvas::OnDisable() {
    Service<Interface>().Remove(*this);
}

void Canvas::Draw(DrawList& list) {
    // A nested canvas is not reached by the outer walk, so it gathers the groups above it here and
    // still fades with them.
    DrawTree(Object(), GroupEffect::On(Object().Parent()), list);
    list.SetTint(Color::White());
}

Camera* Canvas::ScreenCamera() const {
    // The outermost canvas decides; the `worldCamera` of a nested one is not consulted.
    const Canvas* outer = CanvasAbove(*this);
    return outer ? outer->ScreenCamera() : worldCamera.Get();
}

bool Canvas::IsOutermost() const {
    return !CanvasAbove(*this);
}

float Canvas::ScaleFactor() {
    const Vec2 ratio = Screen::Size() / kReferenceSize;
    // The smaller ratio keeps the whole reference size visible. A 1080 by 2400 screen has ratios 1
    // and 1.25, so the scale is 1 and the canvas is 2400 units high.
    return std::min(ratio.x, ratio.y);
}

Rect Canvas::Area() {
    const Vec2 size = ScreenArea().Size();
    // On a 2160 by 1920 screen the scale is 1, so the screen is 2160 units wide but this area only
    // 1440.
    return Rect::Around(Vec2(0), {std::min(size.x, kWidest), size.y});
}

Rect Canvas::ScreenArea() {
    return Rect::Around(Vec2(0), Screen::Size() / ScaleFactor());
}

void Canvas::LayOut() {
    FitScreen();
    MeasureTree(Object());
    ArrangeChildren(Object());
}

void Canvas::FitScreen() {
    if (!IsOutermost()) return;
    const Vec2 centre = Screen::Size() / 2.0f;
    const Vec2 scale(ScaleFactor());
    if (Object().Position() != centre) Object().SetPosition(centre);
    if (Object().LocalScale() != scale) Object().SetLocalScale(scale);
}

}  // namespace vantry
