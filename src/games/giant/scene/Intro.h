#pragma once

#include "games/giant/LaserEyes.h"
#include "games/giant/scene/Layouts.h"

namespace GiantGame {

/// A robot stamps down the avenue and scatters its people; then `game`, which must be inactive, takes over.
void AddIntro(const Layout& layout, LaserEyes& laser, Object& game);

}  // namespace GiantGame
