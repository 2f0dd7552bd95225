/*
 * Answers what lies under a screen position and where a tap would reach a given object. Canvases
 * are sorted into painting order and searched from the last painted back, so the first hit is the
 * one on top. The tap queries go through that same search instead of repeating its rules, so what
 * they report agrees with where a press would go.
 */
#include <ranges>
#include <tuple>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/hierarchy.h"
#include "engine/widgets/interface.h"
#include "engine/widgets/selectable.h"
#include "engine/widgets/ui_rect.h"

namespace vantry {
namespace {

/// Where a tap on an object is tried along each axis, as fractions of its rectangle: the middle first.
constexpr std::array kTapSpots{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

// Ranks compare from left to right. False sorts before true, so canvases without a camera come
// after, and so above, those with one. The last part is the path of sibling indices from the root:
// {0, 2} comes before its own descendant {0, 2, 1}, and both before {1}.
auto PaintingRank(const Canvas& canvas) {
    std::vector<int> place;
    for (const SceneObject* object = &canvas.Object(); object; object = object->Parent()) {
        place.insert(place.begin(), object->SiblingIndex());
    }
    const Camera* camera = canvas.ScreenCamera();
    return std::tuple(camera == nullptr, camera ? camera->depth : 0, canvas.sortingOrder, std::move(place));
}

/// The canvases that are shown, the first painted first.
std::vector<const Canvas*> InPaintingOrder(const std::vector<Ref<Canvas>>& canvases) {
    std::vector<const Canvas*> shown;
    for (const Ref<Canvas>& canvas : canvases) {
        const Camera* camera = canvas->ScreenCamera();
        if (!camera || camera->IsActiveAndEnabled()) shown.push_back(canvas.Get());
    }
    std::ranges::stable_sort(shown, {}, [](const Canvas* canvas) { return PaintingRank(*canvas); });
    return shown;
}

bool Covers(const SceneObject& object, Vec2 position) {
    // A matrix with determinant 0, as from a zero scale, has no inverse to take the position into
    // local space.
    return object.WorldMatrix().Determinant() != 0 && LocalRectOf(object).Contains(object.ToLocal(position));
}

bool Catches(const SceneObject& object) {
    bool catches = false;
    ForEachEnabled<Graphic>(object, [&](const Graphic& graphic) { catches |= graphic.raycastTarget; });
    ForEachEnabled<PointerHandler>(object, [&](const PointerHandler& each) { catches |= each.CatchesPointer(); });
    return catches;
}

SceneObject* HitInTree(SceneObject& object, Vec2 position) {
    if (!GroupEffect().With(object).blocksRaycasts) return nullptr;
    if (EnabledComponent<ClipMask>(object) && !Covers(object, position)) return nullptr;
    // Later siblings lie over earlier ones, and children over their parent, so the search runs
    // backward and tries the object itself last.
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        SceneObject& child = object.Child(i);
        // A nested canvas is searched in its own turn, by its own rank.
        if (!child.ActiveSelf() || child.GetComponent<Canvas>()) continue;
        if (SceneObject* hit = HitInTree(child, position)) return hit;
    }
    return Catches(object) && Covers(object, position) ? &object : nullptr;
}

SceneObject* ObjectOf(const PressHandler* handler) {
    return handler ? &dynamic_cast<const Component&>(*handler).Object() : nullptr;
}

}  // namespace

SceneObject* Interface::HitAt(Vec2 position) const {
    const std::vector<const Canvas*> canvases = InPaintingOrder(canvases_);
    for (const Canvas* canvas : std::views::reverse(canvases)) {
        if (!GroupEffect::On(&canvas->Object()).blocksRaycasts) continue;
        if (SceneObject* hit = HitInTree(canvas->Object(), position)) return hit;
    }
    return nullptr;
}

SceneObject* Interface::TapReceiverAt(Vec2 position) const {
    return ObjectOf(EnabledComponentAbove<PressHandler>(HitAt(position)));
}

std::optional<Vec2> Interface::TapPositionOf(const SceneObject& object) const {
    if (!object.ActiveInHierarchy()) return std::nullopt;
    const PressHandler* above = EnabledComponentAbove<PressHandler>(&object);
    const PressHandler* handler = above ? above : object.GetComponentInChildren<PressHandler>();
    const auto* control = dynamic_cast<const Selectable*>(handler);
    if (!handler || (control && !control->IsInteractable())) return std::nullopt;

    // With a handler on or above the object, the tap is aimed at the object itself; otherwise at
    // the object below that has the handler.
    const SceneObject& aim = above ? object : *ObjectOf(handler);
    const Rect rect = LocalRectOf(aim);
    const Rect screen{Vec2(0), Screen::Size()};
    for (const float y : kTapSpots) {
        for (const float x : kTapSpots) {
            // On a rectangle 200 by 100 at the origin, the tries start at (100, 50), then (60, 50)
            // and (140, 50).
            const Vec2 position = aim.ToWorld(rect.min + rect.Size() * Vec2(x, y));
            if (screen.Contains(position) && TapReceiverAt(position) == ObjectOf(handler)) return position;
        }
    }
    return std::nullopt;
}

std::vector<LiveControl> Interface::LiveControls() const {
    std::vector<LiveControl> live;
    for (const Canvas* canvas : InPaintingOrder(canvases_)) {
        for (Selectable* control : canvas->Object().GetComponentsInChildren<Selectable>()) {
            // The search also reaches into nested canvases; their controls are left for that
            // canvas's turn, so none is listed twice.
            if (!control->IsInteractable() || control->Object().GetComponentInParent<Canvas>() != canvas) continue;
            if (const auto position = TapPositionOf(control->Object())) live.push_back({control, *position});
        }
    }
    return live;
}

}  // namespace vantry
