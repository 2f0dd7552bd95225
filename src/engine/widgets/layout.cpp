/*
 * Sizes and places the children of rows, columns and grids. Measure fits a group with fitContent
 * to its items; Arrange later hands out the room that the group ended up with. Both use the same
 * item list and the same length sums, so the two passes agree on what fits.
 */
#include "engine/widgets/layout.h"

#include "engine/scene/fields.h"
#include "engine/widgets/hierarchy.h"
#include "engine/widgets/ui_rect.h"

namespace vantry {
namespace {

/// An item's share of the spare room along an axis; negative when it keeps its size.
float ShareOf(const UiRect& item, int axis) {
    const auto* element = EnabledComponent<LayoutElement>(item.Object());
    if (!element) return -1;
    return axis == 0 ? element->flexibleWidth : element->flexibleHeight;
}

float LeastLengthOf(const UiRect& item, int axis) {
    // A share of 0 counts as flexible: the item starts from minSize but gets no spare room. A
    // share that is not negative also proves that the element exists.
    return ShareOf(item, axis) < 0 ? item.Size()[axis] : item.GetComponent<LayoutElement>()->minSize[axis];
}

/// Gives an item a size and puts its bottom left at `corner`.
void Put(UiRect& item, Vec2 corner, Vec2 size) {
    item.SetSize(size);
    item.Place();
    // With corner (10, 0), size (100, 40) and pivot (0.5, 0.5), the object goes to (60, 20).
    const Vec2 position = corner + size * item.Pivot();
    if (item.Object().LocalPosition() != position) item.Object().SetLocalPosition(position);
}

}  // namespace

void LayoutElement::Describe(Fields& fields) {
    fields("ignoreLayout", ignoreLayout);
    fields("flexibleWidth", flexibleWidth);
    fields("flexibleHeight", flexibleHeight);
    fields("minSize", minSize);
}

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", padding);
    fields("align", align);
    fields("fitContent", fitContent);
}

std::vector<UiRect*> LayoutGroup::Items() const {
    std::vector<UiRect*> items;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = Object().Child(i);
        const auto* element = EnabledComponent<LayoutElement>(child);
        auto* rect = EnabledComponent<UiRect>(child);
        if (rect && !(element && element->ignoreLayout)) items.push_back(rect);
    }
    return items;
}

Rect LayoutGroup::InnerRect() const {
    const Rect rect = LocalRectOf(Object());
    return {rect.min + padding, rect.max - padding};
}

void LayoutGroup::FitTo(int axis, float length) {
    auto* rect = GetComponent<UiRect>();
    if (!rect) return;
    Vec2 size = rect->Size();
    size[axis] = length + 2 * padding[axis];
    rect->SetSize(size);
}

void LineLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", spacing);
}

float LineLayout::LeastLength(const std::vector<UiRect*>& items) const {
    // Starting one gap short cancels the gap added after the last item: three items of 50 with
    // spacing 10 give -10 + 3 * 60 = 170.
    float length = items.empty() ? 0 : -spacing;
    for (const UiRect* item : items) length += LeastLengthOf(*item, axis_) + spacing;
    return length;
}

void LineLayout::Measure() {
    if (fitContent) FitTo(axis_, LeastLength(Items()));
}

void LineLayout::Arrange() {
    const std::vector<UiRect*> items = Items();
    const Rect inner = InnerRect();
    const int across = 1 - axis_;

    float shares = 0;
    for (const UiRect* item : items) shares += std::max(ShareOf(*item, axis_), 0.0f);
    // Negative when the items overflow; align then decides which end sticks out.
    const float spare = inner.Size()[axis_] - LeastLength(items);
    // With 300 of room and two items of minimum 50 without spacing, 200 is spare; shares of 1 and
    // 3 make them 100 and 200 long. Align then has nothing left to move along this axis.
    const float shared = shares > 0 ? std::max(spare, 0.0f) : 0;

    // Coordinates grow upward, so a column is walked from its last item.
    float edge = inner.min[axis_] + (spare - shared) * align[axis_];
    for (std::size_t i = 0; i < items.size(); ++i) {
        UiRect& item = *items[axis_ == 0 ? i : items.size() - 1 - i];
        Vec2 size;
        size[axis_] = LeastLengthOf(item, axis_);
        if (const float share = ShareOf(item, axis_); share > 0) size[axis_] += shared * share / shares;
        size[across] = ShareOf(item, across) > 0 ? inner.Size()[across] : LeastLengthOf(item, across);

        Vec2 corner = inner.min + (inner.Size() - size) * align;
        corner[axis_] = edge;
        Put(item, corner, size);
        edge += size[axis_] + spacing;
    }
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("columns", columns);
    fields("cellSize", cellSize);
    fields("spacing", spacing);
}

Vec2 GridLayout::BlockSize(int count) const {
    const Vec2 cells(Columns(), (count + Columns() - 1) / Columns());
    // Seven items in three columns round up to (7 + 2) / 3 = 3 rows. With no items there are no
    // rows, and the clamp keeps the subtracted gap from making the height negative.
    return glm::max(cells * (cellSize + spacing) - spacing, 0.0f);
}

void GridLayout::Measure() {
    if (fitContent) FitTo(1, BlockSize(static_cast<int>(Items().size())).y);
}

void GridLayout::Arrange() {
    const std::vector<UiRect*> items = Items();
    const int count = static_cast<int>(items.size());
    const Rect inner = InnerRect();
    const Vec2 block = BlockSize(count);
    // The bottom left corner of the top left cell. Later rows are subtracted from it, since
    // coordinates grow upward.
    const Vec2 first = inner.min + (inner.Size() - block) * align + Vec2(0, block.y - cellSize.y);
    for (int i = 0; i < count; ++i) {
        Put(*items[i], first + Vec2(i % Columns(), -(i / Columns())) * (cellSize + spacing), cellSize);
    }
}

}  // namespace vantry
