#pragma once

#include "services/ads/ads_applovin_manager.h"
#include "services/ads/ads_manager.h"
#include "state/data/data.h"

namespace vantry {

// Each gives its manager if it is switched on and exists. When both do, the ad network serves.

inline Ref<AdsManager> ChosenAdNetwork() {
    return Data::onlyUseAdmob ? AdsManager::Instance() : nullptr;
}

inline Ref<AdsApplovinManager> ChosenAdMediation() {
    return Data::onlyUseMax ? AdsApplovinManager::Instance() : nullptr;
}

}  // namespace vantry
