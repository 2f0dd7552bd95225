#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vantry {

class UiRect;

/// Implemented by components that take part in a canvas's layout, which runs once a frame.
class LayoutStep {
public:
    /// Sizes the own object, after its children have been measured.
    virtual void Measure() {}
    /// Places the children, after the own object has been placed.
    virtual void Arrange() {}

protected:
    ~LayoutStep() = default;
};

/// Tells a row, column or grid how to treat this child.
class LayoutElement final : public Component {
public:
    bool ignoreLayout = false;
    /// The child's share of the room that the others leave; when negative it keeps its own size. Across a row or
    /// column, any share fills it.
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    /// What a flexible child has before its share is added.
    Vec2 minSize{0};

    void Describe(Fields& fields) override;
};

/// The base of what places its active children: those with a UiRect, in order.
class LayoutGroup : public Component, public LayoutStep {
public:
    /// The room kept clear at the left and right, and at the top and bottom.
    Vec2 padding{0};
    /// Where the children gather when room is left, from (0, 0) at the bottom left to (1, 1).
    Vec2 align{0.5f};
    /// Makes the own UiRect as long as the children need, as the content of a scroll view must be.
    bool fitContent = false;

    void Describe(Fields& fields) override;

protected:
    std::vector<UiRect*> Items() const;
    Rect InnerRect() const;
    /// With `fitContent`, sets the own length along an axis to hold `length`.
    void FitTo(int axis, float length);
};

/// Lines children up along one axis.
class LineLayout : public LayoutGroup {
public:
    float spacing = 0;

    void Describe(Fields& fields) override;
    void Measure() override;
    void Arrange() override;

protected:
    explicit LineLayout(int axis) : axis_(axis) {}

private:
    /// The length of the items and the gaps between them, before flexible ones grow.
    float LeastLength(const std::vector<UiRect*>& items) const;

    int axis_;
};

/// Places children from left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// Places children from top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Gives children one size and places them in rows from the top left.
class GridLayout final : public LayoutGroup {
public:
    int columns = 3;
    Vec2 cellSize{100};
    Vec2 spacing{0};

    void Describe(Fields& fields) override;
    void Measure() override;
    void Arrange() override;

private:
    int Columns() const { return std::max(columns, 1); }
    Vec2 BlockSize(int count) const;
};

}  // namespace vantry
