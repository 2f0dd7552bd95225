#pragma once

#include <string>

namespace vantry::Utils {

/// The game's page in the platform's store; empty where there is no store.
std::string StoreAddress();

}  // namespace vantry::Utils
