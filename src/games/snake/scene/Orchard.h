#pragma once

#include "engine/scene/Object.h"
#include "engine/shapes/Model.h"

/// The setting: an orchard in the sky, where no way is up.
namespace SnakeGame {

using namespace Tarvo;

/// Centred, and a little under a tile across.
Model AppleModel();
Model SawMount();
Model SawBlade();

std::vector<Gradient> Skies();

/// Clouds and little planets all round, and a sun that stays over the shoulder of `camera`.
Object& AddOrchard(Object& camera);

}  // namespace SnakeGame
