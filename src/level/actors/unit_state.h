#pragma once

namespace vantry {

/// The state of the hero or the hostage.
enum class EUnitState { Playing, Die, Win, Running };

/// Why a figure dies.
enum class EDieReason { Normal, Fire, Despair, Ice };

/// Whether a figure has neither died nor won.
constexpr bool IsInPlay(EUnitState state) {
    return state == EUnitState::Playing || state == EUnitState::Running;
}

}  // namespace vantry
