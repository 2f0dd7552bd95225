#pragma once

#include <array>
#include <vector>

#include "meta/popups/rewards/calendar_popup.h"

namespace vantry {

class EventItem;
class EventRewardItem;
class MedalTotal;
class TimeCountEvent;

/// The timed event. One tab is a single week of coins and gold medals that ends in a hero's skin; the other lists the
/// skins that medals earn.
class PopupEvent final : public CalendarPopup {
public:
    std::vector<Ref<EventItem>> EventItems;
    Ref<MedalTotal> medalTotal;
    Ref<TimeCountEvent> timeCountEvent;
    /// The tabs of the days and of the skins, and the lit look of their buttons.
    Ref<SceneObject> Event, GiftEvent, ButtonEventEnable, ButtonGiftEnable;
    std::array<CalendarButton, GiftCalendar::kLastDay> btnClaim;
    std::array<Ref<EventRewardItem>, GiftCalendar::kLastDay> eventRewardItem;

    PopupEvent() : CalendarPopup(GiftCalendar::Event()) {}

    void Describe(Fields& fields) override;
    void Awake() override;

    void Initialized(Action actionBack, Action actionClaim);
    /// Refreshes the skins.
    void ResetEvent();
    /// Refreshes the days.
    void ResetEventItem();

    void OnBackButtonPressed();
    void OnClaimButtonPressed();
    void OnClickEvent() { ShowTab(true); }
    void OnClickGift() { ShowTab(false); }

private:
    void ShowTab(bool days);

    Action actionBack_, actionClaim_;
};

/// One day of the event's calendar.
class EventRewardItem final : public CalendarCell {
public:
    Ref<PopupEvent> popupEvent;
    /// Stands in for the claim button until the day comes.
    Ref<SceneObject> btnDisable;
    /// The skin on the last day's cell.
    Ref<SceneObject> imageDay7;
    /// Absent where the gift is not medals.
    Ref<Label> txtMedals;

    void Describe(Fields& fields) override;
    void DisplayAgain() override;
};

}  // namespace vantry
