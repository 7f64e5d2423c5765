#pragma once

#include "engine/scene/Object.h"
#include "games/giant/scene/Layouts.h"

namespace GiantGame {

/// The avenue, its houses and the square in which the giant stands.
void AddCity(const Layout& layout);

/// A spiked drum for the middle of the road. Its origin belongs 1 above a car's.
Object& AddTrapTemplate();
void AddSaw(Object& parent, const Saw& saw);

}  // namespace GiantGame
