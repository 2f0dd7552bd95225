/*
 * Ends the opening story: it records the current world's scene as seen, then loads MainMenu for
 * world 0 and MainGame for the others. On the way to MainMenu, a listener that fires once calls
 * Laucher's OnSceneLoaded.
 */
#include "level/intro/intro_transaction.h"

#include <utility>

#include "engine/scene/scenes.h"
#include "level/flow/laucher.h"
#include "state/data/data.h"
#include "state/data/utils.h"

namespace vantry {

void IntroTransaction::Describe(Fields& fields) {
    fields.Handler("ChangeScene", [this] { ChangeScene(); });
}

void IntroTransaction::ChangeScene() {
    Utils::showNewWorld = false;
    Data::SetStateCutScene(Data::CurrentWorld(), true);
    if (Data::CurrentWorld() != 0) {
        Scenes::Load("MainGame");
        return;
    }

    Scenes::Load("MainMenu");
    // This component will be gone by then, so the listener removes itself.
    const auto registration = std::make_shared<Subscription>();
    *registration = Scenes::Loaded().Add([registration](const std::string&, LoadMode) {
        std::exchange(*registration, {}).Dispose();
        OnSceneLoaded();
    });
}

Routine IntroTransaction::WaitingDone() {
    return Laucher::WaitingDone();
}

void IntroTransaction::OnSceneLoaded() {
    Laucher::OnSceneLoaded();
}

}  // namespace vantry
