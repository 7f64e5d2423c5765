#pragma once

#include "engine/shapes/Model.h"

/// Giant confectionery that stands on its origin and faces -z.
namespace JelvoGame {

using namespace Tarvo;

/// White, with a stripe that winds up it.
Model StripedStick(float radius, float height, Color stripe);
/// About 3.5 tall.
Model Lollipop(Color swirl);
Model IceCream(Color scoop);
Model Cupcake(Color frosting);
/// A dome of radius 1 with cream running down from its top.
Model PuddingHill(Color color);
Model Rainbow(float radius);

}  // namespace JelvoGame
