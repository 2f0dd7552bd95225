/*
 * Pairs each component type with a text key that is spelled like its class.
 */
#include "meta/popups/rewards/components.h"

#include "engine/scene/component_registry.h"
#include "meta/popups/rewards/event_item.h"
#include "meta/popups/rewards/event_labels.h"
#include "meta/popups/rewards/popup_daily_reward.h"
#include "meta/popups/rewards/popup_event.h"
#include "meta/popups/rewards/popup_rate.h"
#include "meta/popups/rewards/popup_shop.h"

namespace vantry {

// The shared calendar bases are not listed because neither can be created by itself: the popup's
// has a protected constructor and the cell's a pure virtual method.
void RegisterRewardComponents(ComponentRegistry& registry) {
    registry.Add<EventItem>("EventItem");
    registry.Add<EventRewardItem>("EventRewardItem");
    registry.Add<MedalTotal>("MedalTotal");
    registry.Add<PopupDailyReward>("PopupDailyReward");
    registry.Add<PopupEvent>("PopupEvent");
    registry.Add<PopupRate>("PopupRate");
    registry.Add<PopupShop>("PopupShop");
    registry.Add<RewardItem>("RewardItem");
    registry.Add<TimeCountEvent>("TimeCountEvent");
}

}  // namespace vantry
