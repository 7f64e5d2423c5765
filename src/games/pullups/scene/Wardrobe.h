#pragma once

#include "art/figure/Figure.h"
#include "games/pullups/RandomCloth.h"

namespace PullupsGame {

/// The player always wears blue, and the rival never does.
enum class Side { Player, Rival };

/// Adds a figure that faces the camera, with a RandomCloth and all its pieces. A side's wardrobe is the same in every
/// scene.
Art::Figure& AddDressedFigure(Object& parent, Side side, StateMachinePtr machine);

}  // namespace PullupsGame
