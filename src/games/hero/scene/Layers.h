#pragma once

namespace HeroGame {

/// Two layers meet only where the scene says so.
inline constexpr int kGroundLayer = 8, kObstacleLayer = 9, kBorderLayer = 10;
inline constexpr int kHeroLayer = 11, kEnemyLayer = 12, kSkillLayer = 13, kPickupLayer = 14;

}  // namespace HeroGame
