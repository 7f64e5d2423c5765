#pragma once

#include "engine/scene/Object.h"

namespace HeroGame {

/// The wood's bad-tempered pumpkins, beetles, turnips and bats: one template with four looks.
Tarvo::Object& AddEnemyTemplate();
/// A troll with a club.
Tarvo::Object& AddBossTemplate();

}  // namespace HeroGame
