#pragma once

#include "app/components.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/instantiate.h"
#include "state/data/data.h"
#include "state/data/utils.h"
#include "state/save/data_controller.h"
#include "support/engine_test.h"

namespace vantry {

/// A test of the saved state, with the game's components at hand.
class StateTest : public EngineTest {
protected:
    StateTest() { RegisterComponents(); }

    /// Ends the run as a killed game would, with no save, and starts another.
    void Relaunch(Environment environment) {
        Restart(std::move(environment));
        RegisterComponents();
    }

    static DataController& WakeSaveHolder() {
        return Instantiate("prefabs/managers/DataController").Require<DataController>();
    }

    /// Replaces the shipped tuning with these lines and the little that every tuning needs.
    void WriteConfig(const std::string& lines) const {
        WriteAsset("catalogues/Config.yaml",
                   lines + "\nrateConfigs: [10]\ncostPurchaseByStars: [100, 200, 300, 400, 500, 600]\n");
    }
};

}  // namespace vantry
