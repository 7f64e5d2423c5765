#pragma once

#include "games/hero/Zorero.h"

namespace HeroGame {

/// The shared panels, and Hero's own: health, experience, skill bar, pick and shop.
void AddHeroPanels(Zorero& hero);

}  // namespace HeroGame
