#include "services/components.h"

#include "engine/scene/component_registry.h"
#include "services/ads/ads_applovin_manager.h"
#include "services/ads/ads_init_manager.h"
#include "services/ads/ads_manager.h"

namespace vantry {

void RegisterServicesComponents(ComponentRegistry& registry) {
    registry.Add<AdsApplovinManager>("AdsApplovinManager");
    registry.Add<AdsInitManager>("AdsInitManager");
    registry.Add<AdsManager>("AdsManager");
}

}  // namespace vantry
