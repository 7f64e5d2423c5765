#pragma once

#include "engine/render/Environment.h"
#include "engine/render/View.h"
#include "engine/render/Volume.h"

namespace Tarvo {

/// Where the sun's shadow map lies for one view.
struct ShadowFit {
    /// Texels a side. 2048 looked the same at phone sizes (the filter softens edges anyway) and cost 6 MB more
    /// and four times the fill of every shadow pass.
    static constexpr int kMapSize = 1024;

    Mat4 projection{1};   ///< From the world to the map's clip space.
    float texelSize = 0;  ///< In world units.
    float distance = 0;   ///< The depth in the view at which shadows end; 0 if there are none.
    Volume casters;       ///< What lies outside throws no shadow into view.
};

/// The map keeps its size as the camera turns and moves in whole texels, so the edges of shadows do not crawl.
ShadowFit FitShadows(const View& view, const Environment& environment);

}  // namespace Tarvo
