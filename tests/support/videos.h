#pragma once

#include "engine/scene/instantiate.h"
#include "services/ads/ads_init_manager.h"
#include "state/data/data.h"

namespace vantry {

enum class AdBackEnd { Network, Mediation, None };

/// Chooses a back-end and starts it, as the remote configuration would. A video is ready within a second of frames.
inline void StartAdvertising(AdBackEnd backEnd) {
    Data::onlyUseAdmob = backEnd == AdBackEnd::Network;
    Data::onlyUseMax = backEnd == AdBackEnd::Mediation;
    if (!AdsInitManager::Instance()) Instantiate("prefabs/managers/Advertising");
    AdsInitManager::Instance()->Initialize();
}

}  // namespace vantry
