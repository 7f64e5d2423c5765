#pragma once

/// What the scene's GoPool holds. Index 1 is the HUD's flying coin.
namespace Tarvo::ShieldPools {

inline constexpr int kArrow = 0;
inline constexpr int kTroopArcher = 2;
inline constexpr int kDeathEffect = 3;

}  // namespace Tarvo::ShieldPools
