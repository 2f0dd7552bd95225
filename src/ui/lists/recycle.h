#pragma once

#include <vector>

#include "engine/widgets/ui_rect.h"
#include "ui/lists/scroll_controller.h"

namespace vantry::Vesk::UI {

/// The way a list runs: downward, or to the right.
enum class EScrollDirection { Vertical = 0, Horizontal = 1 };

/// What a recycling system works on; `Scroller` explains the fields.
struct RecycleSettings {
    Ref<UiRect> prototypeCell;
    Ref<UiRect> viewport;
    Ref<UiRect> content;
    Ref<IScrollController> dataSource;
    bool isGrid = false;
    int segments = 0;
    float minPoolCoverage = 0;
    unsigned minPoolSize = 0;
    float recyclingThreshold = 0;
};

/// Shows a long list with a small pool of cells, by moving those that leave the view at one end to the other.
///
/// Items fill lines (the rows of a vertical list) of one cell each, or of `segments` cells in a grid. The content is
/// only as long as the lines that the pool is on, so when the first of those changes, the content is shifted one way
/// and the cells the other, and nothing moves on screen.
class Recycle {
public:
    virtual ~Recycle() = default;

    void SetDataSource(Ref<IScrollController> dataSource) { settings_.dataSource = dataSource; }

    /// Rewinds the content and, a frame later when sizes are known, replaces the pool and calls `onInitialized`.
    /// This must outlive the routine.
    virtual Routine InitCoroutine(Action onInitialized);

    /// Recycles after the content has moved by `direction`, and returns the shift that it gave the content.
    virtual Vec2 OnValueChangedListener(Vec2 direction) = 0;

protected:
    Recycle(EScrollDirection direction, const RecycleSettings& settings);

    /// False while the pool is missing or a step is under way: then nothing may be recycled.
    bool CanRecycle() const;
    /// Moves the cells that have left the view at the start of the list to its end, with the next items, and
    /// returns the shift that this gave the content.
    Vec2 RecycleTowardEnd() { return Recycled(&Recycle::RecycleForward); }
    /// Moves the cells that have left the view at the end back to the start, with the items before.
    Vec2 RecycleTowardStart() { return Recycled(&Recycle::RecycleBackward); }
    /// Fits the content to the pool without moving a cell to the other end.
    Vec2 Refit() { return Recycled(nullptr); }

private:
    struct Cell {
        Ref<UiRect> rect;
        Ref<ICellView> view;
    };

    /// The stretch that something covers along the list, in the world, with later items at larger values.
    struct Extent {
        float start;
        float end;
    };

    /// The vector that goes `along` toward later lines and `across` toward later cells of a line.
    Vec2 Offset(float along, float across) const;
    /// A size from its two lengths.
    Vec2 SizeOf(float along, float across) const { return glm::abs(Offset(along, across)); }
    float Along(Vec2 size) const { return vertical_ ? size.y : size.x; }
    float Across(Vec2 size) const { return vertical_ ? size.x : size.y; }
    Extent ExtentOf(const UiRect& rect) const;
    /// The viewport with its margins: a cell beyond it counts as gone.
    Extent RecyclingBox() const;

    int ItemCount() const { return static_cast<int>(settings_.dataSource->Count()); }
    int EndItem() const { return firstItem_ + static_cast<int>(pool_.size()); }

    void AnchorAtStart(UiRect& rect, bool inCorner) const;
    void MeasureCells();
    void CreateCellPool();
    void Place(const Cell& cell, int item) const;
    void Show(const Cell& cell, int item) const;
    void RecycleForward();
    void RecycleBackward();
    Vec2 Recycled(void (Recycle::*step)());
    /// Fits the content to the lines that the pool is on, and returns how far that moved it.
    Vec2 FitContent();

    RecycleSettings settings_;
    bool vertical_;
    int cellsPerLine_;
    float cellLength_ = 0;
    float cellBreadth_ = 0;

    /// In the order of their items, which run on from `firstItem_`.
    std::vector<Cell> pool_;
    int firstItem_ = 0;
    /// The line that lies at the start of the content.
    int firstLine_ = 0;
    bool recycling_ = false;
};

/// Recycles the rows of a list that runs downward.
class VerticalRecycle final : public Recycle {
public:
    explicit VerticalRecycle(const RecycleSettings& settings) : Recycle(EScrollDirection::Vertical, settings) {}

    /// Content that moved up takes the top rows to the bottom; content that moved down, the reverse.
    Vec2 OnValueChangedListener(Vec2 direction) override;
    Vec2 RecycleTopToBottom() { return RecycleTowardEnd(); }
    Vec2 RecycleBottomToTop() { return RecycleTowardStart(); }
};

/// Recycles the columns of a list that runs to the right.
class HorizontalRecycle final : public Recycle {
public:
    explicit HorizontalRecycle(const RecycleSettings& settings) : Recycle(EScrollDirection::Horizontal, settings) {}

    /// Content that moved left takes the left columns to the right; content that moved right, the reverse.
    Vec2 OnValueChangedListener(Vec2 direction) override;
    Vec2 RecycleLeftToRight() { return RecycleTowardEnd(); }
    Vec2 RecycleRightToleft() { return RecycleTowardStart(); }
};

}  // namespace vantry::Vesk::UI
