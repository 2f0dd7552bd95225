/*
 * Holds what the calendar popups share: paying coins, showing the total and drawing a day. A cell
 * asks the popup's calendar for the state of its day and, if the gift can be claimed, leaves that
 * day in the popup for the claim.
 */
#include "meta/popups/rewards/calendar_popup.h"

#include "state/data/utils.h"

namespace vantry {

void CalendarPopup::Describe(Fields& fields) {
    UniPopupBase::Describe(fields);
    fields("btnBack", btnBack);
    fields("txtCurrency", txtCurrency);
    fields("valueRewards", valueRewards);
}

void CalendarPopup::AddCoin(int coin) {
    calendar_.PayCoins(coin);
    UpdateCurrencyDisplay();
}

void CalendarPopup::UpdateCurrencyDisplay() {
    txtCurrency->text = std::to_string(Utils::currentCoin);
}

void CalendarCell::Describe(Fields& fields) {
    fields("dayIndex", dayIndex);
    fields("tick", tick);
    fields("today", today);
    fields("txtDay", txtDay);
    fields("txtCoins", txtCoins);
}

GiftCalendar::DayState CalendarCell::ShowDay(CalendarPopup& popup) {
    const GiftCalendar::DayState state = popup.Calendar().StateOf(dayIndex);
    const bool claimable = state == GiftCalendar::DayState::Claimable;
    if (claimable) popup.Day = dayIndex;
    today->SetActive(claimable);
    tick->SetActive(GiftCalendar::IsClaimed(state));
    // The label is tested before the lookup, because `CoinsOf` throws for a day beyond the list of
    // rewards.
    if (txtCoins) txtCoins->text = std::to_string(popup.CoinsOf(dayIndex));
    return state;
}

}  // namespace vantry
