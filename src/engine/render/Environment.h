#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace Tarvo {

enum class SkyLayout {
    Screen,   ///< The gradient runs from the bottom of the screen to its top, wherever the camera looks.
    Horizon,  ///< It runs from the horizon up to `skyDegrees` above it, and turns with the camera.
};

/// The sky, fog and light of a scene.
struct Environment {
    /// The running scene's. Every scene starts from the defaults.
    static Environment& Current();

    Gradient sky{{Color::Hex(0xF2FAFF), Color::Hex(0xDDF2FF), Color::Hex(0xBFE6FF), Color::Hex(0x6DB9FF)}};
    SkyLayout skyLayout = SkyLayout::Screen;
    float skyDegrees = 30;

    /// A haze that things take on before they dissolve into the sky behind them. Without it they only dissolve.
    std::optional<Color> fogColor;
    /// Distances from the camera. Nothing that is fogged is drawn beyond the end.
    float fogStart = 45, fogEnd = 130;

    /// The way the light travels; any length.
    Vec3 sunDirection{-0.50f, -0.77f, 0.40f};
    /// Amounts of light, linear red, green and blue. Together they show a sunlit floor in its own colour.
    Vec3 sunLight{0.60f, 0.53f, 0.38f};
    Vec3 ambientBelow{0.42f, 0.36f, 0.44f};
    Vec3 ambientAbove{0.52f, 0.57f, 0.72f};

    /// How far ahead of the camera shadows reach. The shorter, the sharper they are; 0 turns them off.
    float shadowDistance = 45;
};

}  // namespace Tarvo
