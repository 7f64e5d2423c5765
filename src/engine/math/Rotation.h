#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vector.h"

namespace Tarvo {

using Quat = glm::quat;

inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Degrees, applied about z, then x, then y. Positive yaw turns forward toward right; positive pitch lowers the nose.
Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) {
    return Euler({pitch, yaw, roll});
}

/// The inverse of Euler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);

/// The identity when `forward` is near zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// The shortest turn that takes one direction to the other.
Quat RotationBetween(Vec3 from, Vec3 to);

inline Quat Inverse(Quat unit) {
    return glm::conjugate(unit);
}

/// In degrees, 0 to 180.
float Angle(Quat a, Quat b);

Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateToward(Quat from, Quat to, float maxDegrees);

/// Scales, then rotates, then moves.
inline Mat4 PoseMatrix(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = kOne) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Tarvo
