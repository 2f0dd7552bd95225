/*
 * Turns presses in the daily calendar into payments, a save and a redraw. The claim button, an
 * earned video and the seventh day's own buttons all stamp today before they pay. Coin days are
 * paid through ClaimDay, while the seventh day goes through EndWeek, which counts the week up and
 * sets the calendar back to day 1. RefreshAllItem has to follow a change, because the cells decide
 * which claim buttons show.
 */
#include "meta/popups/rewards/popup_daily_reward.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/log.h"
#include "services/ads/rewarded_video.h"
#include "services/analytics/lumen_analytic.h"
#include "state/data/data.h"
#include "state/data/utils.h"

namespace vantry {
namespace {

/// The heroes with which the first weeks end.
constexpr std::array kWeeklyHeroes{4, 5, 6};
/// The cell that ends the later weeks shows its number on a calendar leaf, with no word before it.
constexpr int kBareNumberCell = 9;

}  // namespace

void PopupDailyReward::Describe(Fields& fields) {
    CalendarPopup::Describe(fields);
    fields("btnToShop", btnToShop);
    fields("btnClaimByVideo", btnClaimByVideo);
    fields("btnClaim", btnClaim);
    fields("btnDay7", btnDay7);
    fields("btnDay14", btnDay14);
    fields("btnDay21", btnDay21);
    fields("btnDay28", btnDay28);
    fields("fetchVideoReward", fetchVideoReward);
    fields("txtTomorrow", txtTomorrow);
    fields("rewardItems", rewardItems);
    fields("videoValueCoefficient", videoValueCoefficient);
}

void PopupDailyReward::Update() {
    RewardedVideo::RefreshLoadingMark(*fetchVideoReward);
}

void PopupDailyReward::Initialized(Action actionBack, Action actionClaimByVideo, Action actionClaim,
                                   std::function<void(int)> actionSpecial, Action actionUpdateCurrency,
                                   ToShopAction actionToShop) {
    actionBack_ = std::move(actionBack);
    actionClaimByVideo_ = std::move(actionClaimByVideo);
    actionClaim_ = std::move(actionClaim);
    actionSpecial_ = std::move(actionSpecial);
    actionUpdateCurrency_ = std::move(actionUpdateCurrency);
    actionToShop_ = std::move(actionToShop);

    btnBack->onClick.Set(*this, [this] { OnBackButtonPressed(); });
    btnClaim->onClick.Set(*this, [this] { OnClaimButtonPressed(); });
    btnClaimByVideo->onClick.Set(*this, [this] { OnClaimByVideoButtonPressed(); });
    btnDay7->onClick.Set(*this, [this] { OnSpecialButtonPressed(kWeeklyHeroes[0]); });
    btnDay14->onClick.Set(*this, [this] { OnSpecialButtonPressed(kWeeklyHeroes[1]); });
    btnDay21->onClick.Set(*this, [this] { OnSpecialButtonPressed(kWeeklyHeroes[2]); });
    btnDay28->onClick.Set(*this, [this] { OnSpecialButtonPressed4(); });
    btnToShop->onClick.Set(*this, [this] { OnToShopButtonPressed(); });

    UpdateCurrencyDisplay();
    RefreshAllItem();
}

void PopupDailyReward::RefreshAllItem() {
    // Days are numbered on across the weeks: with a week number of 2, the cell of day 3 reads "DAY
    // 17", from 2 * 7 + 3.
    const std::int64_t daysBefore = std::int64_t{Data::WeekNumber()} * GiftCalendar::kLastDay;
    for (int position = 0; position < std::ssize(rewardItems); ++position) {
        RewardItem& cell = *rewardItems[position];
        const std::string number = std::to_string(daysBefore + cell.dayIndex);
        if (cell.txtDay) cell.txtDay->text = position == kBareNumberCell ? number : "DAY " + number;
        cell.DisplayAgain();
    }
    // This has to wait for the loop, as the cells' DisplayAgain sets whether `btnClaim` is active.
    txtTomorrow->SetActive(!btnClaim->Object().ActiveSelf());

    const std::array weekButtons{btnDay7, btnDay14, btnDay21, btnDay28};
    // The index stops at the last button: week numbers 0, 1 and 2 pick their own, and from 3 on it
    // is `btnDay28`.
    const auto& shown = weekButtons[std::min<std::size_t>(Data::WeekNumber(), weekButtons.size() - 1)];
    for (const auto& button : weekButtons) button->Object().SetActive(button == shown);
}

void PopupDailyReward::OnBackButtonPressed() {
    Utils::SaveDailyGift();
    CallIfSet(actionBack_);
}

void PopupDailyReward::OnClaimButtonPressed() {
    // Kept from before the claim, since PayCoins and StartWeek change the current day, and both
    // the test below and the log need the claimed one.
    const int day = Day;
    ClaimDay(1);
    // ClaimDay only stamps a seventh day. Its payment comes from OnSpecialButtonPressed4, so this
    // button gives coins even in the weeks whose own button gives a hero.
    if (day == GiftCalendar::kLastDay) {
        OnSpecialButtonPressed4();
        StartWeek();
    }
    CallIfSet(actionClaim_);
    // Saved after the payment and the action, so that what they change is stored as well.
    Calendar().Save();
    RefreshAllItem();
    LumenAnalytic::LogEventClaimDailyReward(day, Utils::currentCoin, Utils::CurrentLevel());
}

void PopupDailyReward::OnClaimByVideoButtonPressed() {
    RewardedVideo::Request(*this, [this] { OnVideoEarned(); });
    Utils::pauseUpdateFetchIcon = false;
}

void PopupDailyReward::OnVideoEarned() {
    // With the default coefficient of 3, a day worth 100 coins pays 300.
    ClaimDay(videoValueCoefficient);
    Calendar().Save();
    RefreshAllItem();
    CallIfSet(actionClaimByVideo_);
    LumenAnalytic::LogEventClaimDailyRewardByAdReward(Day, Utils::currentCoin, Utils::CurrentLevel());
}

void PopupDailyReward::ClaimDay(int multiplier) {
    Utils::HasClaimReward();
    if (!GiftCalendar::IsCoinDay(Day)) return;
    AddCoin(CoinsOf(Day) * multiplier);
    CallIfSet(actionUpdateCurrency_);
}

void PopupDailyReward::OnSpecialButtonPressed(int hero) {
    // EndWeek calls the lambda before it returns, so `hero` may be captured by reference. If the
    // week cannot end, the action does not run.
    EndWeek([&] { CallIfSet(actionSpecial_, hero); });
}

void PopupDailyReward::OnSpecialButtonPressed4() {
    EndWeek([this] {
        Utils::AddCoins(CoinsOf(GiftCalendar::kLastDay));
        UpdateCurrencyDisplay();
        CallIfSet(actionUpdateCurrency_);
    });
}

void PopupDailyReward::EndWeek(const Action& pay) {
    // PayCoins sets the flag when it moves the calendar on, so a seventh day reached by a claim in
    // this run is refused. So is a second press, because the first has put the day back to 1.
    if (Utils::cantakegiftdaily || Utils::curDailyGift != GiftCalendar::kLastDay) return;
    Utils::HasClaimReward();
    Data::SetWeekNumber(Data::WeekNumber() + 1);
    StartWeek();
    pay();
    // The save comes last so that the new week and its reward are stored together. Saved before
    // `pay`, the week would be spent without the reward.
    Calendar().Save();
    RefreshAllItem();
}

void PopupDailyReward::StartWeek() {
    Utils::curDailyGift = GiftCalendar::kFirstDay;
    Utils::cantakegiftdaily = false;
    // With day 1 current and today stamped, each cell is Ahead and leaves the claim buttons alone,
    // so nothing else would hide this one.
    btnClaim->Object().SetActive(false);
}

void PopupDailyReward::OnToShopButtonPressed() {
    CallIfSet(actionToShop_, WhileAlive(*this, [this] { UpdateCurrencyDisplay(); }), nullptr, nullptr);
}

void RewardItem::Describe(Fields& fields) {
    CalendarCell::Describe(fields);
    fields("dailyReward", dailyReward);
    fields("avaiableItem", avaiableItem);
}

void RewardItem::DisplayAgain() {
    using enum GiftCalendar::DayState;
    const GiftCalendar::DayState state = ShowDay(*dailyReward);
    Log::Info("daily gift {} is in state {}", dayIndex, static_cast<int>(state));

    const bool claimable = state == Claimable;
    avaiableItem->SetActive(claimable || GiftCalendar::IsClaimed(state));
    // The claim buttons serve all cells, so only those around today have a say.
    if (state == Past || state == Ahead) return;
    dailyReward->btnClaim->Object().SetActive(claimable);
    // On day 7 the claim button can show but the video button cannot, as the seventh day is no
    // coin day and a video would pay nothing.
    dailyReward->btnClaimByVideo->Object().SetActive(claimable && GiftCalendar::IsCoinDay(dayIndex));
}

}  // namespace vantry
