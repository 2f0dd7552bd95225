#pragma once

#include "engine/scene/component.h"

namespace vantry {

/// Tells the player what went wrong with the save, each once: on the menu, that the save was found damaged and what
/// was kept of it; anywhere, that saving fails and why. Lives beside the popup hub for the whole run.
class SaveNotices final : public Component {
public:
    void Update() override;

private:
    bool damageTold_ = false;
    bool problemTold_ = false;
};

}  // namespace vantry
