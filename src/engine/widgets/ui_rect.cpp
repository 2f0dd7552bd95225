/*
 * Works out a rectangle from its parent's by way of anchors, and keeps the object's local position
 * in step with them. Place does the moving: it finds the anchor point in the parent, shifts the
 * object by as much as that point has shifted, and remembers it in anchorPoint_. Sizes and parent
 * rectangles are computed on demand, up the hierarchy, so they follow a resized parent at once,
 * while positions wait for the next Place.
 */
#include "engine/widgets/ui_rect.h"

#include <map>

#include "engine/scene/fields.h"
#include "engine/widgets/canvas.h"

namespace vantry {
namespace {

Anchors At(float x, float y) {
    return {{x, y}, {x, y}};
}

}  // namespace

void ReadField(const Node& node, Anchors& anchors) {
    static const std::map<std::string, Anchors> kNamed = {
        {"top-left", At(0, 1)},
        {"top", At(0.5f, 1)},
        {"top-right", At(1, 1)},
        {"left", At(0, 0.5f)},
        {"center", At(0.5f, 0.5f)},
        {"right", At(1, 0.5f)},
        {"bottom-left", At(0, 0)},
        {"bottom", At(0.5f, 0)},
        {"bottom-right", At(1, 0)},
        {"fill", {{0, 0}, {1, 1}}},
        {"fill-top", {{0, 1}, {1, 1}}},
        {"fill-bottom", {{0, 0}, {1, 0}}},
        {"fill-width", {{0, 0.5f}, {1, 0.5f}}},
        {"fill-height", {{0.5f, 0}, {0.5f, 1}}},
        {"screen", {{0, 0}, {1, 1}, true}},
    };
    if (node.IsScalar()) {
        const auto found = kNamed.find(node.Text());
        if (found == kNamed.end()) node.Fail("unknown anchor '" + node.Text() + "'");
        anchors = found->second;
    } else if (node.Items().size() == 2) {
        // Both anchors fall on one point, so the size comes from sizeDelta alone.
        const auto point = ReadNode<Vec2>(node);
        anchors = {point, point};
    } else {
        const auto span = ReadNode<Rect>(node);
        anchors = {span.min, span.max};
    }
}

void UiRect::Describe(Fields& fields) {
    fields("anchor", anchors_);
    fields("pivot", pivot_);
    fields("size", sizeDelta);
    // Never authored: a clone needs it to make sense of the local position that it was given.
    fields("anchorPoint", anchorPoint_);
}

void UiRect::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    Place();
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    // This also clears onScreen, so the anchors count against the parent from here on.
    anchors_ = {min, max};
    Place();
}

Vec2 UiRect::Size() const {
    if (anchors_.min == anchors_.max) return sizeDelta;
    return ParentRect().Size() * (anchors_.max - anchors_.min) + sizeDelta;
}

void UiRect::SetSize(Vec2 size) {
    // The inverse of Size: in a parent 400 wide with anchors 0 and 1, a width of 360 is stored as
    // -40.
    sizeDelta = size - ParentRect().Size() * (anchors_.max - anchors_.min);
}

Vec2 UiRect::AnchoredPosition() const {
    return Object().LocalPosition() - anchorPoint_;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    // Brings anchorPoint_ up to date first; with an old one the object would be off by the
    // distance that the anchors have moved since.
    Place();
    Object().SetLocalPosition(anchorPoint_ + position);
}

Rect UiRect::LocalRect() const {
    const Vec2 size = Size();
    // Puts the pivot at the origin: a width of 200 with a pivot of 0.25 runs from -50 to 150.
    return {-size * pivot_, size * (1.0f - pivot_)};
}

std::array<Vec2, 4> UiRect::WorldCorners() const {
    const auto [min, max] = LocalRect();
    const Affine& world = Object().WorldMatrix();
    return {world.Point(min), world.Point({min.x, max.y}), world.Point(max), world.Point({max.x, min.y})};
}

Rect UiRect::WorldRect() const {
    return Object().WorldMatrix().Bounds(LocalRect());
}

void UiRect::Place() {
    const Rect parent = ParentRect();
    const Vec2 point = parent.min + parent.Size() * glm::mix(anchors_.min, anchors_.max, pivot_);
    if (point == anchorPoint_) return;
    // AnchoredPosition still subtracts the old anchorPoint_ here, so the field may be overwritten
    // only afterwards. With an old point of 100, a local position of 130 and a new point of 150,
    // the object goes to 150 + 30 = 180.
    Object().SetLocalPosition(point + AnchoredPosition());
    anchorPoint_ = point;
}

Rect UiRect::ParentRect() const {
    if (anchors_.onScreen) return Canvas::ScreenArea();
    const SceneObject* parent = Object().Parent();
    return parent ? LocalRectOf(*parent) : Rect{};
}

Rect LocalRectOf(const SceneObject& object) {
    // The outermost canvas is tested first, so its area wins even over a UiRect on the same
    // object.
    if (const auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsOutermost()) return Canvas::Area();
    if (const auto* rect = object.GetComponent<UiRect>()) return rect->LocalRect();
    return object.Parent() ? LocalRectOf(*object.Parent()) : Rect{};
}

Rect WorldRectOf(const SceneObject& object) {
    return object.WorldMatrix().Bounds(LocalRectOf(object));
}

}  // namespace vantry
