#pragma once

#include "engine/scene/component.h"

namespace vantry {

class PlayerManager;

/// The top of the hero's head, where stones, swords and lava are deadly.
class HeadPlayer final : public Component {
public:
    Ref<PlayerManager> pPlayer;

    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    bool IsExposed() const;
};

}  // namespace vantry
