#pragma once

#include "games/hero/Zorero.h"

namespace HeroGame {

/// Puts all eight skills below the hero, with their effects. The sword goes in `hand`, and `animator` swings it.
void AddSkills(Zorero& hero, Object& hand, Animator& animator);

}  // namespace HeroGame
