#pragma once

#include "engine/render/Material.h"
#include "engine/shapes/Model.h"

/// Scenery that stands on its origin, sized for a figure 1.8 tall. Show one with `MeshOf<Art::Tree>()`.
namespace Tarvo::Art {

/// Trees are about 3.5 tall.
Model Tree();
Model BlossomTree();
Model TreeInColor(Color leaves);
Model Pine();
Model Palm();
Model Cactus();
Model Bush();
Model Flowers();
Model GrassTuft();
Model Rock();
/// A boulder with smaller stones beside it.
Model Rocks();

/// Centred, 3 and 4.5 wide.
Model Cloud();
Model LongCloud();
inline const Material kCloudLook{.glow = 0.6f, .gloss = 0, .castsShadow = false};

}  // namespace Tarvo::Art
