#pragma once

#include <optional>

#include "engine/math/Vector.h"

namespace Tarvo {

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;  ///< Unit length.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal = kUp;  ///< Unit length.
    Vec3 point;

    /// Positive on the side that the normal points to.
    float SignedDistance(Vec3 to) const { return Dot(to - point, normal); }

    /// Where the ray meets the plane; nothing when it runs along it or away from it.
    std::optional<Vec3> Intersect(const Ray& ray) const;
};

/// An axis-aligned box. It starts empty and grows round what it is given.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    bool Contains(Vec3 point) const;
    void Include(Vec3 point);
    void Include(const Bounds& other);
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace Tarvo
