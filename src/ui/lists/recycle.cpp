/*
 * Runs a long list on a pool whose size is settled at set-up. InitCoroutine builds the pool; after
 * that, each movement of the content goes through Recycled, which rotates cells from one end of
 * `pool_` to the other, has the data source fill them and ends in FitContent. Positions are worked
 * out along and across the list and turned into x and y by Offset, so both directions share the
 * same steps.
 */
#include "ui/lists/recycle.h"

#include <algorithm>

#include "engine/scene/instantiate.h"
#include "foundation/util/ui_rects.h"

namespace vantry::Vesk::UI {

// A line has at least one cell, because line numbers come from dividing by this count.
Recycle::Recycle(EScrollDirection direction, const RecycleSettings& settings)
    : settings_(settings),
      vertical_(direction == EScrollDirection::Vertical),
      cellsPerLine_(settings.isGrid ? std::max(1, settings.segments) : 1) {}

Routine Recycle::InitCoroutine(Action onInitialized) {
    AnchorAtStart(*settings_.content, settings_.isGrid && !vertical_);
    settings_.content->SetAnchoredPosition(Vec2(0));
    co_await NextFrame();

    CreateCellPool();
    FitContent();
    if (onInitialized) onInitialized();
}

bool Recycle::CanRecycle() const {
    // One cell without its view stops all recycling until the pool is replaced, since the steps
    // use the views unchecked.
    const auto isLive = [](const Cell& cell) { return bool(cell.view); };
    return !recycling_ && !pool_.empty() && std::ranges::all_of(pool_, isLive);
}

Vec2 Recycle::Recycled(void (Recycle::*step)()) {
    // A call that arrives during a step, say from within SetCellView, gets zero; it would
    // otherwise rotate the pool in the middle of the loop.
    if (!CanRecycle()) return Vec2(0);
    // The data source may throw, and the list must go on scrolling afterwards.
    recycling_ = true;
    if (step) Guarded("the data source of a list", [&] { (this->*step)(); });
    recycling_ = false;
    return FitContent();
}

Vec2 VerticalRecycle::OnValueChangedListener(Vec2 direction) {
    if (direction.y > 0) return RecycleTopToBottom();
    if (direction.y < 0) return RecycleBottomToTop();
    return Refit();
}

Vec2 HorizontalRecycle::OnValueChangedListener(Vec2 direction) {
    if (direction.x < 0) return RecycleLeftToRight();
    if (direction.x > 0) return RecycleRightToleft();
    return Refit();
}

Vec2 Recycle::Offset(float along, float across) const {
    // Later rows lie at smaller y: 100 along and 20 across give (20, -100) in a vertical list and
    // (100, -20) in a horizontal one.
    return vertical_ ? Vec2(across, -along) : Vec2(along, -across);
}

Recycle::Extent Recycle::ExtentOf(const UiRect& rect) const {
    using namespace Common::Util;
    if (vertical_) return {-MaxCornerY(rect), -MinCornerY(rect)};
    return {MinCornerX(rect), MaxCornerX(rect)};
}

Recycle::Extent Recycle::RecyclingBox() const {
    const Extent view = ExtentOf(*settings_.viewport);
    // A viewport from 0 to 500 with a threshold of 0.2 gives a box from -100 to 600.
    const float margin = settings_.recyclingThreshold * (view.end - view.start);
    return {view.start - margin, view.end + margin};
}

void Recycle::AnchorAtStart(UiRect& rect, bool inCorner) const {
    const Vec2 middleOfEdge = vertical_ ? Vec2(0.5f, 1) : Vec2(0, 0.5f);
    const Vec2 anchor = inCorner ? Vec2(0, 1) : middleOfEdge;
    const Vec2 size = rect.Size();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSize(size);
}

void Recycle::MeasureCells() {
    const Vec2 proportions = settings_.prototypeCell->Size();
    if (Across(proportions) <= 0) throw InvalidOperationError(settings_.prototypeCell->Path() + " has no size");
    cellBreadth_ = Across(settings_.content->Size()) / static_cast<float>(cellsPerLine_);
    // In a vertical grid of 3 columns, content 900 wide and a prototype of 200 by 50 give cells
    // 300 wide and 75 long.
    cellLength_ = Along(proportions) / Across(proportions) * cellBreadth_;
}

void Recycle::CreateCellPool() {
    // The pool is emptied before anything below can throw, so a failed set-up does not leave
    // destroyed cells in it.
    for (const Cell& cell : std::exchange(pool_, {})) {
        if (cell.rect) cell.rect->Object().Destroy();
    }
    firstItem_ = firstLine_ = 0;
    if (!settings_.dataSource) throw InvalidOperationError("the list has no data source");

    UiRect& prototype = *settings_.prototypeCell;
    prototype.Object().Require<ICellView>();
    // Grid cells are offset from the content's corner. In a plain list the offset across is 0,
    // which keeps the cell centred.
    AnchorAtStart(prototype, settings_.isGrid);
    MeasureCells();

    const float cover = settings_.minPoolCoverage * Along(settings_.viewport->Size());
    const auto isEnough = [&](int cells) {
        // Only full lines count as cover. With 3 cells to a line of length 100 and 750 to cover,
        // 23 cells make 7 lines, so a 24th is needed.
        const int fullLines = cells / cellsPerLine_;
        return std::cmp_greater_equal(cells, settings_.minPoolSize) &&
               cellLength_ * static_cast<float>(fullLines) >= cover;
    };
    for (int item = 0; item < ItemCount() && !isEnough(item); ++item) {
        UiRect& rect = Instantiate(prototype, {.parent = &settings_.content->Object(), .active = true});
        rect.Object().SetName("Cell");
        rect.SetSize(SizeOf(cellLength_, cellBreadth_));
        // The cell joins the pool before it is filled, so the next set-up destroys it even if the
        // data source throws.
        Show(pool_.emplace_back(Cell{rect, rect.GetComponent<ICellView>()}), item);
    }
    if (!prototype.Object().IsTemplate()) prototype.Object().SetActive(false);
}

void Recycle::Place(const Cell& cell, int item) const {
    const int wholeLines = item / cellsPerLine_ - firstLine_;
    const auto line = static_cast<float>(wholeLines);
    const auto place = static_cast<float>(item % cellsPerLine_);
    cell.rect->SetAnchoredPosition(Offset(line * cellLength_, place * cellBreadth_));
}

void Recycle::Show(const Cell& cell, int item) const {
    Place(cell, item);
    settings_.dataSource->SetCellView(*cell.view, item);
}

void Recycle::RecycleForward() {
    const Extent box = RecyclingBox();
    if (ExtentOf(*pool_.back().rect).start >= box.end) return;
    // `firstLine_` stays put during the loop, so new positions remain comparable with the box.
    // With 100 items and 15 cells it stops at `firstItem_` 85 at the latest.
    while (ExtentOf(*pool_.front().rect).end < box.start && EndItem() < ItemCount()) {
        std::ranges::rotate(pool_, pool_.begin() + 1);
        ++firstItem_;
        Show(pool_.back(), EndItem() - 1);
    }
}

void Recycle::RecycleBackward() {
    const Extent box = RecyclingBox();
    if (ExtentOf(*pool_.front().rect).end <= box.start) return;
    while (ExtentOf(*pool_.back().rect).start > box.end && firstItem_ > 0) {
        std::ranges::rotate(pool_, pool_.end() - 1);
        // Counted before the cell is filled, so `firstItem_` still matches the pool if the data
        // source throws.
        --firstItem_;
        Show(pool_.front(), firstItem_);
    }
}

Vec2 Recycle::FitContent() {
    // Negative when the list has gone back. With 3 cells to a line, `firstItem_` 7, `firstLine_` 0
    // and 12 cells, 2 lines have passed and the content becomes 5 lines long.
    const int linesPassed = firstItem_ / cellsPerLine_ - firstLine_;
    firstLine_ += linesPassed;
    const int lines = (EndItem() + cellsPerLine_ - 1) / cellsPerLine_ - firstLine_;

    UiRect& content = *settings_.content;
    const Vec2 shift = Offset(static_cast<float>(linesPassed) * cellLength_, 0);
    content.SetSize(SizeOf(static_cast<float>(lines) * cellLength_, Across(content.Size())));
    content.SetAnchoredPosition(content.AnchoredPosition() + shift);

    int item = firstItem_;
    for (const Cell& cell : pool_) Place(cell, item++);
    return shift;
}

}  // namespace vantry::Vesk::UI
