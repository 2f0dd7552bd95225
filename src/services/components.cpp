#include "services/components.h"

#include "engine/scene/component_registry.h"
#include "services/ads/ads_applovin_manager.h"
#include "services/ads/ads_init_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/my_analytic.h"
#include "services/notify/notification_console.h"
#include "services/social/facebook_manager.h"

namespace vantry {

void RegisterServicesComponents(ComponentRegistry& registry) {
    registry.Add<AdsApplovinManager>("AdsApplovinManager");
    registry.Add<AdsInitManager>("AdsInitManager");
    registry.Add<AdsManager>("AdsManager");
    registry.Add<MyAnalytic>("MyAnalytic");
    registry.Add<Extend::NotificationConsole>("NotificationConsole");
    registry.Add<FacebookManager>("FacebookManager");
}

}  // namespace vantry
