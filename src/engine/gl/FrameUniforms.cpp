/*
 * Collects the camera, shadow, fog and light values of a DrawList into one block for the shaders,
 * working out pixel rays, fog limits and sky scales on the way.
 */
#include "engine/gl/FrameUniforms.h"

namespace Tarvo {
namespace {

// Keeps the fog's range from being empty: if it starts and ends at 20, the start becomes 19.99.
constexpr float kThinnestFog = 0.01f;

Mat4 PixelToRay(const View& view, Vec2 pixelSize) {
    // Zero makes every orthographic ray point straight ahead. In perspective, a half size of (1,
    // 0.5) over 200x100 pixels takes pixel (0, 0) to (-1, -0.5, 1) before rotation, and (200, 100)
    // to (1, 0.5, 1).
    const Vec2 half = view.orthographic ? Vec2(0) : view.halfSize;
    return PoseMatrix(view.rotation * Vec3(-half, 1), view.rotation, Vec3(2.0f * half / pixelSize, 1));
}

}  // namespace

FrameUniforms::FrameUniforms(const DrawList& list, Vec2 pixelSize)
    : viewProjection(list.Eye().viewProjection),
      shadowProjection(list.Shadows().projection),
      pixelToRay(PixelToRay(list.Eye(), pixelSize)),
      fogColor(list.Surroundings().fogColor.value_or(kClear)),
      eye(list.Eye().position),
      fogStart(std::min(list.Surroundings().fogStart, list.Surroundings().fogEnd - kThinnestFog)),
      forward(list.Eye().Forward()),
      fogEnd(list.Surroundings().fogEnd),
      toSun(-Normalized(list.Surroundings().sunDirection)),
      shadowDistance(list.Shadows().distance),
      sunLight(list.Surroundings().sunLight),
      shadowTexel(list.Shadows().texelSize),
      ambientBelow(list.Surroundings().ambientBelow),
      ambientAbove(list.Surroundings().ambientAbove) {
    // Just one of the two sky scales is set; the other stays 0.
    if (list.Surroundings().skyLayout == SkyLayout::Screen) {
        skyPerPixel = 1 / pixelSize.y;
    } else {
        // 30 degrees give 2. The lower clamp avoids dividing by zero.
        skyPerElevation = 1 / SinDeg(Clamp(list.Surroundings().skyDegrees, 1, 90));
    }
}

}  // namespace Tarvo
