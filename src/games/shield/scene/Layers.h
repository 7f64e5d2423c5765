#pragma once

#include "games/shield/ArcherEnemy.h"

/// The physics layers. The scene says which of them meet.
namespace ShieldGame::Layer {

inline constexpr int kGround = 0;
inline constexpr int kPlayer = 8;
inline constexpr int kReach = 9;   ///< The trigger round the player, which picks up coins.
inline constexpr int kGuard = 10;  ///< The shield's trigger, which stops arrows.
inline constexpr int kRim = 11;    ///< The shield's solid edge, which strikes.
inline constexpr int kArrow = 12;
inline constexpr int kArcher = Tarvo::ArcherEnemy::kLayer;
inline constexpr int kFallenArrow = 14;
inline constexpr int kBarrel = 15;
inline constexpr int kCoin = 16;
inline constexpr int kZone = 17;  ///< The finish and the dead zones.

}  // namespace ShieldGame::Layer
