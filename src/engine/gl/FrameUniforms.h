#pragma once

#include "engine/render/DrawList.h"

namespace Tarvo {

/// What is the same for every draw call of a picture. It mirrors WorldShaders::kFrameBlock, where the std140 layout
/// wants each Vec3 followed by a float.
struct FrameUniforms {
    FrameUniforms(const DrawList& list, Vec2 pixelSize);

    Mat4 viewProjection, shadowProjection;
    Mat4 pixelToRay;  ///< Takes (x, y, 0, 1) to the direction in which that pixel looks.
    Color fogColor;   ///< Clear when the fog has no colour of its own.
    Vec3 eye;
    float fogStart;
    Vec3 forward;
    float fogEnd;
    Vec3 toSun;
    float shadowDistance;
    Vec3 sunLight;
    float shadowTexel;
    Vec3 ambientBelow;
    float skyPerPixel = 0;
    Vec3 ambientAbove;
    float skyPerElevation = 0;
};

}  // namespace Tarvo
