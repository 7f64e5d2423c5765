#pragma once

#include <glm/glm.hpp>

#include "engine/math/Scalar.h"

namespace Tarvo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

// Space is left-handed: x right, y up, z forward.
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kLeft{-1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kBack{0, 0, -1};

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}
inline float Length(Vec3 v) {
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}

constexpr Vec3 WithX(Vec3 v, float x) {
    return {x, v.y, v.z};
}
constexpr Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}
constexpr Vec3 WithZ(Vec3 v, float z) {
    return {v.x, v.y, z};
}

/// A near-zero vector normalises to zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 MoveToward(Vec3 from, Vec3 to, float maxStep);

/// Turns the direction and blends the length, so points swing about the origin.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
Vec3 Reflect(Vec3 v, Vec3 unitNormal);

/// Some unit vector at right angles to `v`.
Vec3 Perpendicular(Vec3 v);

/// In degrees, 0 to 180; 0 when either vector is near zero.
float Angle(Vec3 a, Vec3 b);
/// Positive when the turn from `a` to `b` is a positive turn about `axis`.
float SignedAngle(Vec3 a, Vec3 b, Vec3 axis);

inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x + v.y + v.z);
}

inline Vec3 TransformPoint(const Mat4& m, Vec3 point) {
    return Vec3(m * Vec4(point, 1));
}
inline Vec3 TransformVector(const Mat4& m, Vec3 vector) {
    return Vec3(m * Vec4(vector, 0));
}

}  // namespace Tarvo
