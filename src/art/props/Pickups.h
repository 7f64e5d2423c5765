#pragma once

#include "engine/shapes/Model.h"

/// Things to collect: one unit across, centred, upright, and alike from the front and the back.
namespace Tarvo::Art {

Model Coin();
Model Gem();
Model GemInColor(Color color);
Model Star();
Model Heart();

}  // namespace Tarvo::Art
