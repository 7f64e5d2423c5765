#pragma once

#include "engine/shapes/Model.h"

namespace DrawShooterGame {

using namespace Tarvo;

inline constexpr Vec3 kDeckSize{1.5f, 0.5f, 1.8f};
inline constexpr Vec3 kShopSign{0, 4.1f, -0.25f};
inline constexpr Vec3 kMuzzle{0, 0, 0.42f};

/// A toy revolver along z, whose barrel runs through the origin and ends at kMuzzle.
Model Revolver();
/// A row of dots from the muzzle on.
Model Sight();
/// A deck on stilts. The origin is the middle of its top.
Model Lookout(float height);
/// A false front with a porch, which faces -z.
Model Shop(Color wall, Color trim);
Model Mesa();
Model Pebbles();
/// Centred.
Model Tumbleweed();

}  // namespace DrawShooterGame
