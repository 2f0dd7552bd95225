/*
 * Ties component classes to the names by which templates refer to them.
 */
#include "services/components.h"

#include "engine/scene/component_registry.h"
#include "services/ads/ads_applovin_manager.h"
#include "services/ads/ads_init_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/my_analytic.h"
#include "services/backend/flag_list.h"
#include "services/backend/leaderboard_element.h"
#include "services/backend/playfab_helper.h"
#include "services/backend/popup_flag.h"
#include "services/backend/popup_leaderboard.h"
#include "services/backend/popup_login.h"
#include "services/backend/popup_ok_close_notification.h"
#include "services/notify/notification_console.h"
#include "services/social/facebook_manager.h"
#include "services/social/popup_setting.h"

namespace vantry {

// The strings are separate from the C++ names: a class can be renamed in code while its string
// stays, but changing a string means changing the templates that use it. A new component needs its
// header above and a line here.
void RegisterServicesComponents(ComponentRegistry& registry) {
    registry.Add<AdsApplovinManager>("AdsApplovinManager");
    registry.Add<AdsInitManager>("AdsInitManager");
    registry.Add<AdsManager>("AdsManager");
    registry.Add<MyAnalytic>("MyAnalytic");
    // Registered without its namespace, so a template says "NotificationConsole" and not
    // "Extend::NotificationConsole".
    registry.Add<Extend::NotificationConsole>("NotificationConsole");
    registry.Add<FacebookManager>("FacebookManager");
    registry.Add<PlayfabHelper>("PlayfabHelper");
    registry.Add<PopupOkCloseNotification>("PopupOkCloseNotification");
    registry.Add<PopupLeaderboard>("PopupLeaderboard");
    registry.Add<LeaderboardElement>("LeaderboardElement");
    registry.Add<PopupLogin>("PopupLogin");
    registry.Add<PopupFlag>("PopupFlag");
    registry.Add<FlagScrollController>("FlagScrollController");
    registry.Add<FlagScrollView>("FlagScrollView");
    registry.Add<PopupSetting>("PopupSetting");
}

}  // namespace vantry
