#pragma once

#include "engine/shapes/Model.h"

/// Things that stand on their origin, in scale with a slice of bread.
namespace PancakeGame {
using namespace Tarvo;

Model Toaster();
Model SyrupBottle();
Model Jar(Color jam);
Model Mug(Color glaze);
Model FruitBowl();
Model FryingPan();
Model PottedHerb();

}  // namespace PancakeGame
