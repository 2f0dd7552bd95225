/*
 * Presents a won item at three times its size with its name and a button, then shrinks it while
 * moving it to its place in the room. Initialized stores the callback and the target that
 * OnOpenButtonPressed uses later, so it must come before the press. OnDisable puts the presented
 * pose back for the next item.
 */
#include "meta/rooms/open_item.h"

#include "engine/core/text.h"
#include "engine/widgets/image.h"
#include "meta/popups/popup_actions.h"
#include "state/skeleton/skeleton_extension.h"
#include "tween/tweens.h"

namespace vantry {
namespace {

constexpr Vec2 kPresentedScale{3};
constexpr Vec2 kPresentedPosition{0, -106};
constexpr float kFlightSeconds = 0.5f;
constexpr const char* kFlightAnimation = "animation";

}  // namespace

void OpenItem::Describe(Fields& fields) {
    fields("spin", spin);
    fields("txtMessage", txtMessage);
    fields("btnOpen", btnOpen);
    fields("skeleton", skeleton);
}

void OpenItem::OnDisable() {
    skeleton->Object().SetLocalScale(kPresentedScale);
    skeleton->Object().SetLocalPosition(kPresentedPosition);
    ShowPresentation(true);
}

void OpenItem::Initialized(Action action, const std::string& nameSkin, const std::string& nameItem, Vec2 position) {
    action_ = std::move(action);
    position_ = position;
    btnOpen->onClick.Set(*this, [this] { OnOpenButtonPressed(); });
    txtMessage->text = "YOU FOUND A " + ToUpper(nameItem);
    SkeletonExtension::ChangeSkin(*skeleton, nameSkin);
}

void OpenItem::OnOpenButtonPressed() {
    // With the button hidden, a second press cannot start another flight.
    ShowPresentation(false);
    skeleton->SetAnimation(0, kFlightAnimation, false);
    Tweens::Scale(skeleton->Object(), Vec2(1), kFlightSeconds);
    Tweens::Move(skeleton->Object(), position_, kFlightSeconds).Then([this] {
        // The panel is switched off before the callback runs, so a callback that shows it again is
        // not undone.
        Object().SetActive(false);
        CallIfSet(action_);
    });
}

void OpenItem::ShowPresentation(bool shown) {
    spin->SetActive(shown);
    txtMessage->Object().SetActive(shown);
    btnOpen->Object().SetActive(shown);
    // The dim sits on the panel's own object, so just the image is disabled; deactivating the
    // object would end the whole panel.
    Object().Require<Image>().SetEnabled(shown);
}

}  // namespace vantry
