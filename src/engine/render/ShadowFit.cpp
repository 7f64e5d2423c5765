/*
 * Fits an orthographic box, aligned with the sunlight, round the part of the view that receives
 * shadows. That part is first enclosed in a sphere, whose radius does not depend on where the
 * camera looks, and the sphere then sets the texel size, the box and the volume of casters.
 */
#include "engine/render/ShadowFit.h"

namespace Tarvo {
namespace {

/// How far toward the sun things still cast shadows, in radii of the shadowed region.
constexpr float kCasterReach = 4;

struct Sphere {
    Vec3 center;
    float radius = 0;
};

/// The smallest sphere round the view up to `distance`.
Sphere Enclose(const View& view, float distance) {
    const float nearCorner = Length(view.HalfSizeAt(0));
    const float farCorner = Length(view.HalfSizeAt(distance));
    // The depth on the view's axis that is as far from the near corners as from the far ones. For
    // a distance of 10, a near corner of 0 and a far corner of 5 it is 125 / 20 = 6.25, which is
    // also the radius.
    const float equallyFar = (distance * distance + farCorner * farCorner - nearCorner * nearCorner) / (2 * distance);
    // In a wide view that point lies past the far end; the far corners alone then set the radius.
    const float depth = std::min(equallyFar, distance);
    return {view.PointAt({0, 0}, depth), std::hypot(distance - depth, farCorner)};
}

}  // namespace

ShadowFit FitShadows(const View& view, const Environment& environment) {
    const float distance = std::min(environment.shadowDistance, view.farClip);
    // The default fit has a distance of 0, which means no shadows.
    if (distance <= view.nearClip) return {};

    const Sphere region = Enclose(view, distance);
    const float texelSize = 2 * region.radius / ShadowFit::kMapSize;
    const Vec3 direction = Normalized(environment.sunDirection);
    const Quat rotation = LookRotation(direction, Perpendicular(direction));
    // Rounded along the light's own axes, where the map's texels lie: with texels of 0.1, a
    // coordinate of 3.27 becomes 3.3.
    const Vec3 snapped = glm::round(Inverse(rotation) * region.center / texelSize) * texelSize;

    const View sun{.position = rotation * snapped,
                   .rotation = rotation,
                   .halfSize = Vec2(region.radius),
                   .orthographic = true,
                   .nearClip = -kCasterReach * region.radius};
    const Mat4 projection = sun.ProjectionUpTo(region.radius);
    return {projection, texelSize, distance,
            Volume(view.ProjectionUpTo(distance)).Upstream(direction).Within(Volume(projection))};
}

}  // namespace Tarvo
