#pragma once

#include "level/actors/enemy_base.h"

namespace vantry {

/// The brute, who charges and clubs.
class EnemyMelee final : public EnemyBase {};

/// The monster, which waits for its prey to come.
class EnemyMonster final : public EnemyBase {};

/// The archer.
class EnemyRange final : public EnemyBase {
private:
    void InitSoundAttack() override;
};

/// A golem: it fights with its fists, and is made of a liquid that cannot harm it.
class EnemyGolem : public EnemyBase {
private:
    void InitSoundAttack() override;
    bool Sizzles() const override { return false; }
};

/// The golem that ice water leaves alone.
class EnemyIce final : public EnemyGolem {
private:
    bool IsAtHomeIn(std::string_view tag) const override;
};

/// The golem that lava leaves alone.
class EnemyLava final : public EnemyGolem {
private:
    bool IsAtHomeIn(std::string_view tag) const override;
};

/// Marks an object that groups enemies.
class EnemyManager final : public Component {};

}  // namespace vantry
