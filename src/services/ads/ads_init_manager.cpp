/*
 * Starts at most one back-end: the mediation service gets its turn only when no ad network is
 * chosen.
 */
#include "services/ads/ads_init_manager.h"

#include "services/ads/chosen_back_end.h"

namespace vantry {

void AdsInitManager::Initialize() {
    if (const auto network = ChosenAdNetwork()) {
        network->InitAds();
    } else if (const auto mediation = ChosenAdMediation()) {
        mediation->InitAds();
    }
}

}  // namespace vantry
