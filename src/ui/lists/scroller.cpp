/*
 * Ties a scroll view to the system that recycles its cells. Initialize chooses that system by
 * direction, and SetUpPool starts its set-up as a routine, which begins listening to
 * `onValueChanged` once the pool is there. Each event then hands over the content's movement since
 * the previous one.
 */
#include "ui/lists/scroller.h"

#include <algorithm>

namespace vantry::Vesk::UI {

void Scroller::Describe(Fields& fields) {
    ScrollView::Describe(fields);
    fields("isGrid", isGrid);
    fields("prototypeCell", prototypeCell);
    fields("minPoolCoverage", minPoolCoverage);
    fields("minPoolSize", minPoolSize);
    fields("recyclingThreshold", recyclingThreshold);
    fields("selfInitialize", selfInitialize);
    fields("direction", direction);
    fields("segments", segments_);
}

void Scroller::Start() {
    // A list that was initialized before it started keeps its own direction.
    if (!recyclingSystem_) {
        // Until Initialize sets both flags from `direction`, the list scrolls vertically.
        vertical = true;
        horizontal = false;
    }
    if (selfInitialize) Initialize();
}

void Scroller::SetSegments(int segments) {
    constexpr int kFewest = 2;
    segments_ = std::max(segments, kFewest);
}

void Scroller::Initialize() {
    // The system keeps its own copy, so a field changed later counts from the next Initialize.
    const RecycleSettings settings{.prototypeCell = prototypeCell,
                                   .viewport = Viewport(),
                                   .content = content,
                                   .dataSource = dataSource,
                                   .isGrid = isGrid,
                                   .segments = segments_,
                                   .minPoolCoverage = minPoolCoverage,
                                   .minPoolSize = minPoolSize,
                                   .recyclingThreshold = recyclingThreshold};
    vertical = direction == EScrollDirection::Vertical;
    horizontal = !vertical;
    if (vertical) {
        recyclingSystem_ = std::make_unique<VerticalRecycle>(settings);
    } else {
        recyclingSystem_ = std::make_unique<HorizontalRecycle>(settings);
    }
    SetUpPool();
}

void Scroller::Initialize(Ref<IScrollController> source) {
    dataSource = source;
    Initialize();
}

void Scroller::ReloadData() {
    ReloadData(dataSource);
}

void Scroller::ReloadData(Ref<IScrollController> source) {
    if (!recyclingSystem_) return;
    // The source is not stored in `dataSource`, so a later reload without an argument returns to
    // the one there.
    recyclingSystem_->SetDataSource(source);
    SetUpPool();
}

void Scroller::OnValueChangedListener(Vec2 /*normalized*/) {
    if (!recyclingSystem_) return;
    ShiftDragStart(recyclingSystem_->OnValueChangedListener(content->AnchoredPosition() - prevAnchoredPos_));
    // Read after recycling, so that the shift does not pass for movement. If content at 120 is
    // shifted to 20 and then scrolls to 30, the next movement is 10, not -90.
    prevAnchoredPos_ = content->AnchoredPosition();
}

void Scroller::SetUpPool() {
    StopMovement();
    // The old listener goes first, or it would recycle cells while the pool is being replaced.
    listener_.Dispose();
    // A set-up that is still waiting would build a second pool over this one.
    setUp_.Dispose();
    const auto listen = [this] {
        listener_ = onValueChanged.Add([this](Vec2 normalized) { OnValueChangedListener(normalized); });
    };
    setUp_ = Spawn(*this, recyclingSystem_->InitCoroutine(listen));
    prevAnchoredPos_ = content->AnchoredPosition();
}

}  // namespace vantry::Vesk::UI
