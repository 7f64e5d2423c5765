#pragma once

#include "engine/render/Material.h"
#include "engine/shapes/Model.h"

/// Things to collect: one unit across, centred, upright, and alike from the front and the back.
namespace Tarvo::Art {

/// Makes them shine out from the scenery.
inline const Material kPickupLook{.glow = 0.4f, .gloss = 0.9f};

Model Coin();
Model Gem();
Model GemInColor(Color color);
Model Star();
Model Heart();

}  // namespace Tarvo::Art
