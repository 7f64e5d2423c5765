#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

namespace Tarvo {

/// A point of a terrain's plane in whole numbers, which keeps cuts exact.
struct Vector2i {
    std::int64_t x = 0, y = 0;

    bool operator==(const Vector2i&) const = default;
};

/// The last point joins the first.
using ClipPolygon = std::vector<Vector2i>;

namespace VectorEx {

/// Integer units per world unit.
inline constexpr float float2int64 = 100'000;

inline std::int64_t ToScaled(float length) {
    return static_cast<std::int64_t>(length * float2int64);
}
inline Vector2i ToVector2i(Vec2 point) {
    return {ToScaled(point.x), ToScaled(point.y)};
}
inline Vec2 ToVector2f(Vector2i point) {
    return Vec2(point.x, point.y) / float2int64;
}
inline Vec3 ToVector3f(Vector2i point) {
    return {ToVector2f(point), 0};
}

/// Twice the area of the triangle: positive when it runs anticlockwise.
constexpr std::int64_t Turn(Vector2i a, Vector2i b, Vector2i c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// The endless line through two points, or the point itself if they coincide.
struct Line {
    Vector2i from, to;

    double DistanceTo(Vector2i point) const {
        const Vector2i end = from == to ? point : to;
        const auto dx = static_cast<double>(end.x - from.x), dy = static_cast<double>(end.y - from.y);
        const double length = std::sqrt(dx * dx + dy * dy);
        return from == to ? length : std::abs(static_cast<double>(Turn(from, to, point))) / length;
    }
};

}  // namespace VectorEx
}  // namespace Tarvo
