/*
 * Decides whether an event badge is lit, from the day's gift and from the skin that the player's
 * medals have reached. The medal table is searched from the top, and the save data tells whether
 * the skin found is already owned. RefreshEventBadges passes the request on to the menu and the
 * level, whichever exist.
 */
#include "meta/menu/event_badge.h"

#include <algorithm>
#include <array>

#include "level/flow/game_manager.h"
#include "meta/menu/menu_controller.h"
#include "meta/popups/rewards/gift_calendar.h"
#include "state/data/data.h"
#include "state/data/utils.h"
#include "state/save/data_controller.h"

namespace vantry {
namespace {

/// A skin that is earned with that many medals.
struct Milestone {
    int medals;
    // The hero list of the save data that holds the skin; the field below is the index in that
    // list.
    std::vector<SaveHero> DataController::*records;
    std::size_t skin;
};

/// The highest first.
constexpr std::array<Milestone, 5> kMilestones{{
    {500, &DataController::SavePrincess, 5},
    {300, &DataController::SavePrincess, 4},
    {200, &DataController::SaveHero, 11},
    {100, &DataController::SaveHero, 10},
    {50, &DataController::SaveHero, 9},
}};

}  // namespace

void RefreshEventBadge(SceneObject& badge) {
    const bool claimedToday = Utils::IsClaimEventReward();
    const bool giftWaits = !claimedToday && Utils::curEventDailyGift <= GiftCalendar::kLastDay;
    // As the table runs downwards, the first match is the highest step reached: 250 medals pass
    // over 500 and 300 and stop at 200, so hero 11 is the one checked.
    const auto reached = std::ranges::find_if(
        kMilestones, [medals = Data::TotalGoldMedal()](const Milestone& step) { return medals >= step.medals; });

    if (reached != kMilestones.end()) {
        // The at call throws if the saved list is too short for this skin.
        const bool owned = ((*DataController::instance).*reached->records).at(reached->skin).unlock;
        badge.SetActive(giftWaits || !owned);
    } else if (!claimedToday) {
        badge.SetActive(giftWaits);
    }
}

void RefreshEventBadges() {
    if (MenuController::instance) MenuController::instance->CheckDisplayWarningDailyGiftEvent();
    if (GameManager::instance) GameManager::instance->CheckDisplayWarningDailyGiftEvent();
}

}  // namespace vantry
