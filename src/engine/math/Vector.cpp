/*
 * Holds the vector operations that need care with lengths near zero. Most of them go through
 * Normalized, whose zero result marks a vector without a direction, and test for it or let it
 * carry through. Slerp borrows its turn from the quaternions.
 */
#include "engine/math/Vector.h"

#include "engine/math/Rotation.h"

namespace Tarvo {
namespace {
constexpr float kNearZero = 1e-5f;
}

Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > kNearZero ? v / length : Vec2(0);
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kNearZero ? v / length : kZero;
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    const float length = Length(v);
    // The second test matters for a negative limit, where a zero vector would otherwise be divided
    // by its length.
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

Vec3 MoveToward(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    const float fromLength = Length(from), toLength = Length(to);
    // Without two directions there is no turn, so the points are blended in a straight line.
    if (fromLength <= kNearZero || toLength <= kNearZero) return Lerp(from, to, t);
    const Quat turn = Slerp(kNoRotation, RotationBetween(from, to), t);
    // Halfway from (2, 0, 0) to (0, 0, 4) is a vector of length 3, turned by 45 degrees.
    return turn * (from / fromLength) * Lerp(fromLength, toLength, t);
}

Vec3 Project(Vec3 v, Vec3 onto) {
    const Vec3 axis = Normalized(onto);
    // A near-zero axis gives zero, so ProjectOnPlane then returns its vector unchanged.
    return axis * Dot(v, axis);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}

Vec3 Reflect(Vec3 v, Vec3 unitNormal) {
    return v - unitNormal * (2 * Dot(v, unitNormal));
}

Vec3 Perpendicular(Vec3 v) {
    const Vec3 unit = Normalized(v);
    if (unit == kZero) return kRight;
    // The cross product shrinks as its inputs line up, so a steep vector is crossed with kRight
    // instead of kUp.
    return Normalized(Cross(std::abs(unit.y) < 0.9f ? kUp : kRight, unit));
}

float Angle(Vec3 a, Vec3 b) {
    a = Normalized(a);
    b = Normalized(b);
    if (a == kZero || b == kZero) return 0;
    // Unlike an arc cosine, this stays accurate near 0 and 180 degrees and cannot leave its domain
    // through rounding.
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

float SignedAngle(Vec3 a, Vec3 b, Vec3 axis) {
    // Sign counts zero as positive, so exactly opposite vectors give 180, not -180.
    return Angle(a, b) * Sign(Dot(axis, Cross(a, b)));
}

}  // namespace Tarvo
