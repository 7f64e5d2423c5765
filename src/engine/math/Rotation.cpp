/*
 * Builds rotations from angles, axes and directions, and reads, compares and blends them.
 * Directions are normalised first, and one too short to have a direction gives kNoRotation.
 * LookRotation falls back on RotationBetween, which in turn falls back on AngleAxis for opposite
 * directions.
 */
#include "engine/math/Rotation.h"

namespace Tarvo {
namespace {

/// Rounding noise just below zero must read as 0, not as 359.99997.
float Reading(float radians) {
    const float degrees = Degrees(radians);
    return std::abs(degrees) < 1e-4f ? 0 : Wrap(degrees, 360);
}

}  // namespace

Quat Euler(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), kUp) * glm::angleAxis(Radians(degrees.x), kRight) *
           glm::angleAxis(Radians(degrees.z), kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    // Euler applies yaw last, so the turned forward axis alone gives pitch and yaw. Yaw leaves
    // heights alone, so roll can be read from the y parts of right and up.
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);
    // Pointing straight up or down, yaw and roll are the same turn; it is all read as yaw.
    if (level < 1e-3f) return {Reading(pitch), Reading(std::atan2(-right.z, right.x)), 0};
    return {Reading(pitch), Reading(std::atan2(forward.x, forward.z)), Reading(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == kZero ? kNoRotation : glm::angleAxis(Radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == kZero) return kNoRotation;
    const Vec3 right = Normalized(Cross(Normalized(up), forward));
    // When up and forward are parallel, their cross product vanishes and up cannot settle the
    // roll.
    if (right == kZero) return RotationBetween(kForward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    if (from == kZero || to == kZero) return kNoRotation;
    const float cosine = Dot(from, to);
    // For opposite directions both the cross product and 1 + cosine vanish, leaving nothing to
    // normalise. Any perpendicular axis serves for the half turn.
    if (cosine < -0.999999f) return AngleAxis(180, Perpendicular(from));
    // Normalising halves the angle: at 90 degrees, w = 1 and a cross product of length 1 become
    // 0.707 each, the cosine and sine of 45.
    return glm::normalize(Quat(1 + cosine, Cross(from, to)));
}

float Angle(Quat a, Quat b) {
    const Quat between = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; the absolute w picks the shorter turn,
    // so the result stays within 180.
    return Degrees(2 * std::atan2(Length(Vec3(between.x, between.y, between.z)), std::abs(between.w)));
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // The sign flips the target when it lies in the opposite half, so that the blend takes the
    // shorter way round.
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateToward(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a limit of 30, this is a Slerp by a third. Equal rotations return
    // before the division.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace Tarvo
