#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>
#include <span>

namespace Tarvo {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
inline float SinDeg(float degrees) {
    return std::sin(Radians(degrees));
}
inline float CosDeg(float degrees) {
    return std::cos(Radians(degrees));
}

/// Unlike std::clamp this tolerates crossed bounds: the lower one is tested first.
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// Zero counts as positive.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

/// The factor is clamped to [0, 1], as in every Lerp of the engine.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, in [0, 1].
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

inline float MoveToward(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

/// The Lerp factor that closes the same share of a gap per second at any frame rate; `sharpness` is in 1/s.
inline float DampFactor(float sharpness, float seconds) {
    return 1 - std::exp(-sharpness * seconds);
}

/// Into [0, length), negative values included.
inline float Wrap(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped < 0 || wrapped >= length ? 0 : wrapped;
}

/// Into [0, count), negative values included.
constexpr int WrapIndex(long long index, long long count) {
    return static_cast<int>((index % count + count) % count);
}

/// Runs from 0 to `length` and back as `value` grows.
inline float Bounce(float value, float length) {
    return length - std::abs(Wrap(value, 2 * length) - length);
}

/// Into [-180, 180).
inline float SignedDegrees(float degrees) {
    return Wrap(degrees + 180, 360) - 180;
}

/// Truncates toward zero and saturates; NaN gives 0. A plain cast is undefined outside the integer range.
constexpr int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (value >= Limits::max()) return Limits::max();
    if (value <= Limits::min()) return Limits::min();
    return value == value ? static_cast<int>(value) : 0;
}
inline int FloorToInt(float value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(float value) {
    return ToInt(std::ceil(value));
}
/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return ToInt(std::nearbyint(value));
}

constexpr int SaturatingAdd(int a, int b) {
    return ToInt(static_cast<double>(a) + b);
}

/// A container's size as the signed number that game rules count with.
constexpr int Count(const auto& container) {
    return static_cast<int>(std::size(container));
}

/// Reads between values that are spread evenly from 0 to 1. There must be at least one.
inline float Sample(std::span<const float> values, float t) {
    const float place = Clamp01(t) * static_cast<float>(Count(values) - 1);
    const int low = FloorToInt(place);
    return Lerp(values[low], values[std::min(low + 1, Count(values) - 1)], place - static_cast<float>(low));
}

}  // namespace Tarvo
