#pragma once

#include <memory>

#include "engine/widgets/scroll_view.h"
#include "ui/lists/recycle.h"

namespace vantry::Vesk::UI {

/// A scroll view that shows a long list, or a grid, with a small pool of cells. No cell is made or destroyed while
/// it scrolls.
class Scroller final : public ScrollView {
public:
    /// Where the number of items and the contents of the cells come from. Set by code.
    Ref<IScrollController> dataSource;

    /// A grid of `Segments` columns (rows, when horizontal) in place of a single one.
    bool isGrid = false;
    /// What the pool is copied from. Cells keep its proportions, and it must carry an `ICellView`.
    Ref<UiRect> prototypeCell;
    /// The pool covers at least this many viewports and has at least `minPoolSize` cells, given enough items.
    float minPoolCoverage = 1.5f;
    unsigned minPoolSize = 10;
    /// How far beyond the viewport, as a fraction of it, a cell counts as gone.
    float recyclingThreshold = 0.2f;
    /// Calls `Initialize` on starting.
    bool selfInitialize = true;
    EScrollDirection direction = EScrollDirection::Vertical;

    void Describe(Fields& fields) override;
    void Start() override;

    int Segments() const { return segments_; }
    /// Stores at least 2.
    void SetSegments(int segments);

    /// Builds a new pool, which is there a frame later. The cells of an earlier one are the caller's to destroy.
    void Initialize();
    void Initialize(Ref<IScrollController> source);

    /// Goes back to the start and replaces the pool. Does nothing before `Initialize`.
    void ReloadData();
    void ReloadData(Ref<IScrollController> source);

    /// Recycles for the content's movement since the last call.
    void OnValueChangedListener(Vec2 normalized);

private:
    void SetUpPool();

    int segments_ = 0;
    std::unique_ptr<Recycle> recyclingSystem_;
    Vec2 prevAnchoredPos_{0};
    ScopedSubscription setUp_;
    ScopedSubscription listener_;
};

}  // namespace vantry::Vesk::UI
