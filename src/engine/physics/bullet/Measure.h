#pragma once

#include <functional>
#include <optional>

#include "engine/physics/bullet/Convert.h"

/// Distances between shapes, worked out afresh on every call.
namespace Tarvo::Detail {

struct PlacedShape {
    const btCollisionShape& shape;
    btTransform pose;
};

/// The place on a shape that is nearest to something, or that something runs into.
struct Nearest {
    float distance = kInfinity;  ///< Negative when they overlap.
    Vec3 point;
    Vec3 normal = kUp;  ///< Out of the shape.
};

/// `probe` must be convex. Triangles of `target` that are further away than `reach` may be missed.
Nearest Separation(const PlacedShape& probe, const PlacedShape& target, float reach = 0);
Nearest Separation(Vec3 center, float radius, const PlacedShape& target, float reach = 0);

/// Where a sphere moving along the ray first touches `target`; nothing if it starts inside. The radius may be 0.
std::optional<Nearest> Sweep(const Ray& ray, float radius, float length, const PlacedShape& target);

/// The triangles of a concave shape that may reach into `localBounds`, in the shape's own space.
void ForEachTriangle(const btCollisionShape& shape, const Bounds& localBounds,
                     const std::function<void(const btVector3*)>& visit);

}  // namespace Tarvo::Detail
