/*
 * Routes finger, wheel, text and key input to controls, and lays out the registered canvases in
 * the frame's layout phase. The constructor subscribes to Input. A finger's press and drag
 * handlers are picked when it goes down and kept in a Touch under its id until it goes up, so
 * later moves go to the same handlers wherever the finger is. Text and keys go to the focused
 * field instead. Handlers are held as Ref and tested before a call, since one call may destroy the
 * next receiver.
 */
#include "engine/widgets/interface.h"

#include "engine/core/frame.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/hierarchy.h"
#include "engine/widgets/input_field.h"

namespace vantry {
namespace {

/// How far a finger moves, in canvas units, before its press becomes a drag.
constexpr float kDragThreshold = 22;

PointerEvent EventOf(const Finger& finger) {
    return {finger.id, finger.position, finger.startPosition};
}

/// Makes one call on a handler, if it still exists. An exception ends that call only.
template <class Handler>
void Send(Ref<Handler> handler, void (Handler::*call)(const PointerEvent&), const Finger& finger) {
    if (!handler) return;
    try {
        (handler.Get()->*call)(EventOf(finger));
    } catch (...) {
        // The call may have destroyed its own handler before throwing, so the Ref is tested again
        // before the path is read.
        ReportEscapedException(handler ? handler.Id().Find()->Path() : "a destroyed control");
    }
}

}  // namespace

Interface::Interface() {
    Input& input = Service<Input>();
    input.interfaceTest = [this](Vec2 position) { return HitAt(position) != nullptr; };

    const auto keep = [this](Subscription subscription) { subscriptions_.emplace_back(std::move(subscription)); };
    keep(OnFrame(Phase::Layout, [this] { LayOut(); }));
    keep(input.onFingerDown.Add([this](const Finger& finger) { OnFingerDown(finger); }));
    keep(input.onFingerMove.Add([this](const Finger& finger) { OnFingerMove(finger); }));
    keep(input.onFingerUp.Add([this](const Finger& finger) { OnFingerUp(finger); }));
    keep(input.onWheel.Add([this](const WheelInput& wheel) {
        if (auto* handler = EnabledComponentAbove<WheelHandler>(HitAt(wheel.position))) handler->OnWheel(wheel.notches);
    }));
    keep(input.onText.Add([this](const std::string& text) {
        if (focused_) focused_->Type(text);
    }));
    keep(input.onKey.Add([this](Key key) {
        if (focused_) focused_->PressKey(key);
    }));
}

Interface::~Interface() {
    // Input may already be gone. If it is not, its test still holds this object's address and must
    // be cleared.
    if (auto* input = FindService<Input>()) input->interfaceTest = nullptr;
}

void Interface::Add(Canvas& canvas) {
    canvases_.emplace_back(canvas);
}

void Interface::Remove(Canvas& canvas) {
    std::erase(canvases_, Ref(canvas));
}

void Interface::LayOut() {
    for (const Ref<Canvas>& canvas : canvases_) {
        if (canvas->IsOutermost()) canvas->LayOut();
    }
}

void Interface::Focus(InputField* field) {
    focused_ = field;
    Service<Input>().onTextWanted(field != nullptr);
}

bool Interface::IsBeingPressed(const PressHandler* handler) const {
    return std::ranges::any_of(touches_, [&](const auto& entry) { return entry.second.pressed.Get() == handler; });
}

void Interface::OnFingerDown(const Finger& finger) {
    const SceneObject* hit = HitAt(finger.position);
    auto* pressed = EnabledComponentAbove<PressHandler>(hit);
    // Runs before the press is sent, so a field pressed now can take the focus in its own handler.
    // It also precedes the check below, so a second finger on the focused field leaves the focus
    // alone.
    if (focused_ && focused_.Get() != pressed) Focus(nullptr);
    // A control belongs to the first finger on it.
    if (IsBeingPressed(pressed)) pressed = nullptr;

    const Touch touch{pressed, EnabledComponentAbove<DragHandler>(hit)};
    touches_[finger.id] = touch;
    Send(touch.pressed, &PressHandler::OnPointerDown, finger);
    Send(touch.dragged, &DragHandler::OnPotentialDrag, finger);
}

void Interface::OnFingerMove(const Finger& finger) {
    const auto found = touches_.find(finger.id);
    if (found == touches_.end()) return;
    Touch& touch = found->second;

    if (touch.pressed) {
        const bool inside = EnabledComponentAbove<PressHandler>(HitAt(finger.position)) == touch.pressed.Get();
        // Stores the new state and compares it with the old, so crossing the edge sends one call,
        // not one per move.
        if (std::exchange(touch.inside, inside) != inside) {
            Send(touch.pressed, inside ? &PressHandler::OnPointerEnter : &PressHandler::OnPointerExit, finger);
        }
    }
    // Straight distance from the press, not the length of the path. At a scale factor of 2, 44
    // pixels are 22 units and still a press; 46 are 23 and begin a drag.
    const float travelled = glm::distance(finger.position, finger.startPosition) / Canvas::ScaleFactor();
    if (touch.dragged && !touch.dragging && travelled > kDragThreshold) {
        touch.dragging = true;
        // Empties the press, so the handler gets its up now and neither a second up nor a click at
        // the end.
        Send(std::exchange(touch.pressed, nullptr), &PressHandler::OnPointerUp, finger);
        Send(touch.dragged, &DragHandler::OnBeginDrag, finger);
    }
    if (touch.dragging) Send(touch.dragged, &DragHandler::OnDrag, finger);
}

void Interface::OnFingerUp(const Finger& finger) {
    const auto entry = touches_.extract(finger.id);
    if (!entry) return;
    const Touch& touch = entry.mapped();

    const bool lifted = !finger.cancelled && touch.pressed;
    // Decided before the up is sent, because that handler may move or hide what lies under the
    // finger.
    const bool clicked = lifted && EnabledComponentAbove<PressHandler>(HitAt(finger.position)) == touch.pressed.Get();
    Send(touch.pressed, &PressHandler::OnPointerUp, finger);
    if (clicked) Send(touch.pressed, &PressHandler::OnPointerClick, finger);
    if (!touch.dragging) return;
    const Ref<DropHandler> below = EnabledComponentAbove<DropHandler>(HitAt(finger.position));
    // A cancelled finger drops nothing, but its drag still ends.
    if (!finger.cancelled) Send(below, &DropHandler::OnDrop, finger);
    Send(touch.dragged, &DragHandler::OnEndDrag, finger);
}

}  // namespace vantry
