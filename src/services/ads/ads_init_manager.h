#pragma once

#include "foundation/singleton/singleton.h"

namespace vantry {

/// Starts the advertising back-end that the remote switches choose.
class AdsInitManager final : public Singleton<AdsInitManager> {
public:
    /// Call it once, after the switches and the unit ids in `Data` have their values.
    void Initialize();
};

}  // namespace vantry
