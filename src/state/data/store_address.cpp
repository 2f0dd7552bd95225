/*
 * Chooses the store page by platform: a market link built from the configured application id on
 * Android, the configured page on iPhone, and empty text on desktop.
 */
#include "state/data/store_address.h"

#include "engine/core/environment.h"
#include "engine/core/service.h"
#include "state/catalogue/config.h"

namespace vantry::Utils {

std::string StoreAddress() {
    switch (Service<Environment>().platform) {
        case Platform::Android:
            return "market://details?id=" + Config::Instance().applicationId;
        case Platform::IPhone:
            return Config::Instance().iosStorePage;
        case Platform::Desktop:
            break;
    }
    return "";
}

}  // namespace vantry::Utils
