#pragma once

#include "engine/animation/Animator.h"
#include "engine/math/Color.h"

namespace PlantGame {
using namespace Tarvo;

/// A seed grows into a sprout, and that into a boxing cactus or a flower that shoots. Weeds are the enemy.
enum class Species { Seed, Sprout, Cactus, Flower, Weed };

/// A child that shows a walking pot with that plant in it, facing +z. Its animator has the bools "Walk", "Run" and
/// "Cheer" and the triggers "Attack", "Hurt" and "Die".
Animator& AddLook(Object& parent, Species species, Color pot);

}  // namespace PlantGame
