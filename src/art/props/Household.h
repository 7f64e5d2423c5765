#pragma once

#include "engine/shapes/Model.h"

namespace Tarvo::Art {

/// Its edge lies along z through the origin, with the handle toward -z.
Model Knife();
/// Centred, with a radius of 0.3.
Model Basketball();

/// Something that can be cut open: centred, and a little over one unit across.
struct Produce {
    MeshPtr whole;
    Color flesh;
};
const std::vector<Produce>& FruitBasket();

}  // namespace Tarvo::Art
