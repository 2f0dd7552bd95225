/*
 * Binds one set of rules to either the daily or the event state in `Utils`, so that PayCoins
 * changes the chosen calendar's current day in place.
 */
#include "meta/popups/rewards/gift_calendar.h"

#include "state/data/utils.h"
#include "state/save/data_controller.h"

namespace vantry {

GiftCalendar GiftCalendar::Daily() {
    return {Utils::curDailyGift, Utils::cantakegiftdaily, Utils::IsClaimReward, Utils::SaveDailyGift};
}

GiftCalendar GiftCalendar::Event() {
    return {Utils::curEventDailyGift, Utils::canTakeEventGiftDaily, Utils::IsClaimEventReward,
            Utils::SaveEventDailyGift};
}

// With day 3 current and unclaimed, day 3 is Claimable. After PayCoins the current day is 4, which
// is Waiting, and day 3 is Past.
GiftCalendar::DayState GiftCalendar::StateOf(int day) const {
    if (day == day_ && movedOn_) return DayState::Waiting;
    if (day == day_ && !isClaimedToday_()) return DayState::Claimable;
    if (day + 1 == day_ && !movedOn_ && isClaimedToday_()) return DayState::ClaimedToday;
    return day < day_ ? DayState::Past : DayState::Ahead;
}

void GiftCalendar::PayCoins(int coins) const {
    Utils::AddCoins(coins);
    if (movedOn_) return;
    ++day_;
    movedOn_ = true;
}

void GiftCalendar::Save() const {
    saveDay_();
    DataController::instance->SaveData();
}

}  // namespace vantry
