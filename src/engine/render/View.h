#pragma once

#include "engine/math/Math.h"

namespace Tarvo {

/// Where a picture is taken from, and through what lens.
struct View {
    Vec3 position;
    Quat rotation = kNoRotation;
    /// Half the picture's width and height: one unit ahead of the eye, or at any depth if orthographic.
    Vec2 halfSize{0.5f, 0.5f};
    bool orthographic = false;
    float nearClip = 0.2f, farClip = 500;
    Mat4 viewProjection{1};  ///< Follows from the rest: see ProjectionUpTo.

    Vec3 Forward() const { return rotation * kForward; }
    /// How far ahead of the eye a point lies, along Forward().
    float DepthOf(Vec3 point) const { return Dot(point - position, Forward()); }
    Vec2 HalfSizeAt(float depth) const { return orthographic ? halfSize : halfSize * depth; }

    /// `place` runs from (-1, -1) at the picture's lower left to (1, 1) at its upper right.
    Vec3 PointAt(Vec2 place, float depth) const;
    /// The inverse of PointAt, with the depth in z.
    Vec3 PlaceOf(Vec3 point) const;

    /// From the world to clip space, for the part of the view that ends at `depth`.
    Mat4 ProjectionUpTo(float depth) const;
};

}  // namespace Tarvo
