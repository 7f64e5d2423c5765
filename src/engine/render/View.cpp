/*
 * Converts between world points, places on the picture and clip space, for perspective and
 * orthographic views alike.
 */
#include "engine/render/View.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Tarvo {

Vec3 View::PointAt(Vec2 place, float depth) const {
    // In perspective with halfSize 0.5, place (1, 0) at depth 10 lies 5 units right and 10 ahead,
    // before rotation.
    return position + rotation * Vec3(place * HalfSizeAt(depth), depth);
}

Vec3 View::PlaceOf(Vec3 point) const {
    constexpr float kLeastDepth = 1e-5f;
    const Vec3 local = Inverse(rotation) * (point - position);
    // Only the divisor is kept from zero; the returned z is the true depth.
    const float depth = std::abs(local.z) < kLeastDepth ? kLeastDepth : local.z;
    return {Vec2(local) / HalfSizeAt(depth), local.z};
}

Mat4 View::ProjectionUpTo(float depth) const {
    const Vec2 half = HalfSizeAt(nearClip);
    const Mat4 lens = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, depth)
                                   : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, depth);
    return lens * PoseMatrix(Inverse(rotation) * -position, Inverse(rotation));
}

}  // namespace Tarvo
