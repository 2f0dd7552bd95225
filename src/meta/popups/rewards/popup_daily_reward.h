#pragma once

#include <functional>
#include <vector>

#include "meta/popups/popup_actions.h"
#include "meta/popups/rewards/calendar_popup.h"

namespace vantry {

class RewardItem;

/// The daily calendar: six days of coins, and a seventh that ends the week with coins or, at first, a hero's skin.
class PopupDailyReward final : public CalendarPopup {
public:
    CalendarButton btnToShop, btnClaimByVideo, btnClaim;
    /// The seventh day of the first, second, third and every later week.
    CalendarButton btnDay7, btnDay14, btnDay21, btnDay28;
    /// Shown while no video is ready.
    Ref<SceneObject> fetchVideoReward;
    /// Stands in the place of the claim buttons once today's gift is taken.
    Ref<SceneObject> txtTomorrow;
    /// The six coin days, then the seventh day in each of its four forms.
    std::vector<Ref<RewardItem>> rewardItems;
    /// A video pays this many times the day's coins.
    int videoValueCoefficient = 3;

    PopupDailyReward() : CalendarPopup(GiftCalendar::Daily()) {}

    void Describe(Fields& fields) override;
    void Update() override;

    /// `actionSpecial` grants the hero of that index. Any action may be empty.
    void Initialized(Action actionBack, Action actionClaimByVideo, Action actionClaim,
                     std::function<void(int)> actionSpecial, Action actionUpdateCurrency, ToShopAction actionToShop);
    void RefreshAllItem();

    void OnBackButtonPressed();
    void OnClaimButtonPressed();
    void OnClaimByVideoButtonPressed();
    /// Ends the week with a hero's skin, if its last day has come.
    void OnSpecialButtonPressed(int hero);
    /// Ends the week with coins, if its last day has come.
    void OnSpecialButtonPressed4();
    void OnToShopButtonPressed();

private:
    void OnVideoEarned();
    /// Stamps today, and pays `Day`'s coins that many times over if it is a coin day.
    void ClaimDay(int multiplier);
    /// On the last day, starts the next week and pays with `pay`. On any other it does nothing.
    void EndWeek(const Action& pay);
    void StartWeek();

    Action actionBack_, actionClaimByVideo_, actionClaim_, actionUpdateCurrency_;
    std::function<void(int)> actionSpecial_;
    ToShopAction actionToShop_;
};

/// One day of the daily calendar.
class RewardItem final : public CalendarCell {
public:
    Ref<PopupDailyReward> dailyReward;
    /// The look of a day that has been reached.
    Ref<SceneObject> avaiableItem;

    void Describe(Fields& fields) override;
    void DisplayAgain() override;
};

}  // namespace vantry
