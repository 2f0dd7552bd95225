#pragma once

namespace vantry {

/// How far an attempt has come. The player can act only while it is `Playing`.
enum class EGameState { Begin, Playing, Win, Lose };

}  // namespace vantry
