#pragma once

#include "engine/math/Math.h"
#include "engine/render/CubeTexture.h"
#include "engine/render/Texture.h"

namespace Tarvo {

enum class Blend { Opaque, Alpha, Additive };

/// How a surface looks. A plain value: `color`, `glow` and `gloss` may differ per object at no cost in draw calls.
struct Material {
    Color color = kWhite;         ///< Multiplies the vertex colours and the texture.
    float glow = 0;               ///< 0 is lit by the scene, 1 shows the pure colour, up to 2 washes it out to white.
    float gloss = 0.3f;           ///< The strength of the highlight, 0 to 1.
    Blend blend = Blend::Opaque;  ///< Opaque counts as Alpha while the alpha of `color` is below 1.
    TexturePtr texture;
    Vec2 uvScale{1, 1};
    Vec2 uvOffset;
    bool castsShadow = true;  ///< Only opaque surfaces do.
    bool doubleSided = false;
    bool fogged = true;
    int order = 0;  ///< Blended surfaces are drawn by rising order, and within one order from back to front.
    /// A ReflectionProbe's texture, mirrored in the surface and tinted by it. `gloss` is the share that it takes.
    CubeTexturePtr reflection;
};

}  // namespace Tarvo
