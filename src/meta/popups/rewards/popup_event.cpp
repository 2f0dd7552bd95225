/*
 * Runs the event popup, whose two tabs share one stock of medals. Claiming a coin day adds coins
 * and medals; claiming the last day unlocks a hero and ends the calendar for good. Both then
 * redraw the days and the skins, since medals decide which skins can be had, and save at the end.
 * Each day's cell switches its own claim button, which the popup holds in an array ordered by day.
 */
#include "meta/popups/rewards/popup_event.h"

#include <algorithm>

#include "level/flow/game_manager.h"
#include "meta/menu/event_badge.h"
#include "meta/menu/menu_controller.h"
#include "meta/popups/popup_actions.h"
#include "meta/popups/rewards/event_item.h"
#include "meta/popups/rewards/event_labels.h"
#include "services/analytics/lumen_analytic.h"
#include "state/data/data.h"
#include "state/data/utils.h"
#include "state/save/data_controller.h"

namespace vantry {
namespace {

// The place in `SaveHero` of the hero that the last day unlocks.
constexpr int kLastDayHero = 12;

// Later days give more: day 1 gives 5 medals, day 6 gives 30, and the six coin days together 105.
int MedalsOf(int day) {
    constexpr int kMedalsPerDay = 5;
    return kMedalsPerDay * day;
}

// A type with no entry in the list yields a default `Info`, so the caller has no failure to
// handle.
Info EventSkinOf(EventValentine type) {
    const auto& skins = MenuController::SkinValentine;
    const auto found = std::ranges::find(skins, type, &Info::ValentineType);
    return found == skins.end() ? Info{} : *found;
}

}  // namespace

void PopupEvent::Describe(Fields& fields) {
    CalendarPopup::Describe(fields);
    fields("EventItems", EventItems);
    fields("medalTotal", medalTotal);
    fields("timeCountEvent", timeCountEvent);
    fields("Event", Event);
    fields("GiftEvent", GiftEvent);
    fields("ButtonEventEnable", ButtonEventEnable);
    fields("ButtonGiftEnable", ButtonGiftEnable);
    fields("btnClaim", btnClaim);
    fields("eventRewardItem", eventRewardItem);
    fields.Handler("OnClickEvent", [this] { OnClickEvent(); });
    fields.Handler("OnClickGift", [this] { OnClickGift(); });
}

void PopupEvent::Awake() {
    ResetEvent();
    OnClickEvent();
}

void PopupEvent::Initialized(Action actionBack, Action actionClaim) {
    actionBack_ = std::move(actionBack);
    actionClaim_ = std::move(actionClaim);
    btnBack->onClick.Set(*this, [this] { OnBackButtonPressed(); });
    for (const auto& button : btnClaim) button->onClick.Set(*this, [this] { OnClaimButtonPressed(); });

    Utils::SaveEventDailyGift();
    ResetEvent();
    UpdateCurrencyDisplay();
    ResetEventItem();
}

void PopupEvent::ResetEvent() {
    for (const auto& skin : EventItems) {
        skin->Init(EventSkinOf(skin->Type), *this);
        skin->ResetEvent();
    }
}

void PopupEvent::ResetEventItem() {
    for (const auto& day : eventRewardItem) day->DisplayAgain();
    medalTotal->Reset();
}

void PopupEvent::ShowTab(bool days) {
    Event->SetActive(days);
    ButtonEventEnable->SetActive(days);
    GiftEvent->SetActive(!days);
    ButtonGiftEnable->SetActive(!days);
}

void PopupEvent::OnBackButtonPressed() {
    CallIfSet(actionBack_);
    RefreshEventBadges();
    if (GameManager::instance) GameManager::instance->isShowEvent = false;
}

void PopupEvent::OnClaimButtonPressed() {
    // Kept because the payment may move the current day on before the log is written.
    const int day = Day;
    Utils::HasClaimEventReward();
    if (GiftCalendar::IsCoinDay(day)) {
        AddCoin(CoinsOf(day));
        Data::SetTotalGoldMedal(Data::TotalGoldMedal() + MedalsOf(day));
    } else if (day == GiftCalendar::kLastDay) {
        Utils::canTakeEventGiftDaily = false;
        // The day becomes 8, which no cell has, so StateOf finds nothing Claimable from then on.
        // Unlike the daily calendar, this one does not start again.
        ++Utils::curEventDailyGift;
        DataController::instance->SaveHero.at(kLastDayHero).unlock = true;
        eventRewardItem.back()->imageDay7->SetActive(false);
    }
    // The medals have to be added before this, as it also rewrites the medal total.
    ResetEventItem();
    // The new medals may have earned a skin.
    ResetEvent();
    CallIfSet(actionClaim_);
    Calendar().Save();
    LumenAnalytic::LogEventClaimEventDailyReward(day, Utils::currentCoin, Utils::CurrentLevel());
}

void EventRewardItem::Describe(Fields& fields) {
    CalendarCell::Describe(fields);
    fields("popupEvent", popupEvent);
    fields("btnDisable", btnDisable);
    fields("imageDay7", imageDay7);
    fields("txtMedals", txtMedals);
}

void EventRewardItem::DisplayAgain() {
    const GiftCalendar::DayState state = ShowDay(*popupEvent);
    const bool claimable = state == GiftCalendar::DayState::Claimable;
    // The array counts from 0, so day 1 has button 0 and day 7 has button 6. A cell with a day
    // outside 1 to 7 makes `at` throw.
    popupEvent->btnClaim.at(dayIndex - GiftCalendar::kFirstDay)->Object().SetActive(claimable);
    btnDisable->SetActive(!claimable && !GiftCalendar::IsClaimed(state));
    if (txtMedals) txtMedals->text = std::to_string(MedalsOf(dayIndex));
    RefreshEventBadges();
}

}  // namespace vantry
