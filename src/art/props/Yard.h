#pragma once

#include "art/Palette.h"
#include "engine/shapes/Model.h"

/// Things of wood. They stand on their origin.
namespace Tarvo::Art {

/// A cube of one unit.
Model Crate();
/// 1.1 tall and 0.9 across.
Model Barrel();
Model BarrelInColor(Color staves, Color hoops);
/// Pickets 1 tall, along x. Lengths that are laid end to end keep their spacing.
Model Fence(float length, Color color = kCream);

}  // namespace Tarvo::Art
