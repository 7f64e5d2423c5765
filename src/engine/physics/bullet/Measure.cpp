/*
 * Measures gaps between placed shapes, and sweeps towards them, straight from their geometry.
 * Separation hands a convex target to ConvexToConvex and takes any other triangle by triangle,
 * keeping the smallest distance. Sweep splits the same way: a convex target is approached in steps
 * with a fresh Separation after each, while a concave one goes to Bullet's own ray or sphere cast.
 * Nothing is kept between calls.
 */
#include "engine/physics/bullet/Measure.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletCollisionCommon.h>

namespace Tarvo::Detail {
namespace {

// How near counts as touching, and also the least closing per unit travelled that counts as
// approaching.
constexpr float kArrived = 1e-4f;
// Steps can keep shrinking near a curved or slanting surface; after this many the sweep reports no
// hit.
constexpr int kMostAdvances = 32;

/// Exact, where the general method rounds the edges and blurs the normals of large boxes.
Nearest SphereToBox(const btVector3& center, float radius, const btBoxShape& box, const btTransform& pose) {
    const Vec3 half = FromBullet(box.getHalfExtentsWithMargin());
    const Vec3 local = FromBullet(pose.invXform(center));
    const Vec3 beyond = glm::abs(local) - half;
    Vec3 point = glm::clamp(local, -half, half);
    float distance = Distance(local, point);
    Vec3 normal;
    if (distance > kArrived) {
        normal = (local - point) / distance;
    } else {
        // At or inside the surface, the way from point to centre gives no usable normal, so the
        // nearest face decides: the axis where `beyond` is largest. With half extents of 1, a
        // centre at (0.9, 0.2, 0) and radius 0.5, `beyond` is (-0.1, -0.8, -1), so x wins, the
        // point becomes (1, 0.2, 0) and the result is -0.1 - 0.5 = -0.6.
        const int axis = ToBullet(beyond).maxAxis();
        normal[axis] = Sign(local[axis]);
        point[axis] = half[axis] * normal[axis];
        distance = beyond[axis];
    }
    return {distance - radius, FromBullet(pose * ToBullet(point)), FromBullet(pose.getBasis() * ToBullet(normal))};
}

Nearest ConvexToConvex(const PlacedShape& probe, const PlacedShape& target) {
    const auto& convex = static_cast<const btConvexShape&>(probe.shape);
    if (convex.getShapeType() == SPHERE_SHAPE_PROXYTYPE && target.shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        // The margin of a Bullet sphere is its radius.
        return SphereToBox(probe.pose.getOrigin(), convex.getMargin(), static_cast<const btBoxShape&>(target.shape),
                           target.pose);
    }
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = probe.pose;
    input.m_transformB = target.pose;
    btPointCollector found;
    btGjkPairDetector(&convex, static_cast<const btConvexShape*>(&target.shape), &simplex, &depth)
        .getClosestPoints(input, found, nullptr);
    // Bullet finds no answer when the cores of the shapes coincide.
    if (!found.m_hasResult) return {-kArrived, FromBullet(probe.pose.getOrigin())};
    // Bullet's normal on B points from the target towards the probe, which is out of the target,
    // as Nearest wants it.
    return {found.m_distance, FromBullet(found.m_pointInWorld), FromBullet(found.m_normalOnBInWorld)};
}

/// Advances by the most that cannot pass the plane through the nearest point, until it arrives or heads away.
std::optional<Nearest> SweepConvex(const Ray& ray, float radius, float length, const PlacedShape& target) {
    Nearest nearest = Separation(ray.origin, radius, target);
    if (nearest.distance < 0) return {};
    float travelled = 0;
    for (int i = 0; i < kMostAdvances; ++i) {
        // The part of each unit travelled that closes the gap. With a gap of 2 and a closing of
        // 0.5, the sphere can go 4 before it reaches the plane. A convex target lies wholly behind
        // that plane, so the step cannot jump past it.
        const float closing = -Dot(nearest.normal, ray.direction);
        if (closing < kArrived) return {};
        travelled += nearest.distance / closing;
        if (travelled > length) return {};
        const Nearest next = Separation(ray.At(travelled), radius, target);
        if (next.distance < kArrived) return Nearest{travelled, ray.At(travelled) - next.normal * radius, next.normal};
        nearest = next;
    }
    return {};
}

std::optional<Nearest> SweepTriangles(const Ray& ray, float radius, float length, const PlacedShape& target) {
    const Bounds bounds = BoundsOf(target.shape, target.pose);
    // Beyond this the target is out of reach, and even an endless sweep gets a finite end point.
    // From 10 away, with bounds whose diagonal is 4 and a radius of 0.5, at most 14.5 is swept.
    // Hit fractions refer to this shortened length, so a fraction of 0.5 means a distance of 7.25.
    length = std::min(length, Distance(ray.origin, bounds.Center()) + Length(bounds.Size()) + radius);
    const btTransform from = ToBullet(ray.origin, kNoRotation), to = ToBullet(ray.At(length), kNoRotation);
    btCollisionObject unused;
    if (radius == 0) {
        btCollisionWorld::ClosestRayResultCallback hit(from.getOrigin(), to.getOrigin());
        btCollisionWorld::rayTestSingle(from, to, &unused, &target.shape, target.pose, hit);
        if (!hit.hasHit()) return {};
        return Nearest{hit.m_closestHitFraction * length, FromBullet(hit.m_hitPointWorld),
                       FromBullet(hit.m_hitNormalWorld.normalized())};
    }
    // A sweep that starts in overlap finds nothing, just as in SweepConvex.
    if (Separation(ray.origin, radius, target).distance < 0) return {};
    const btSphereShape sphere(radius);
    btCollisionWorld::ClosestConvexResultCallback hit(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&sphere, from, to, &unused, &target.shape, target.pose, hit, 0);
    if (!hit.hasHit()) return {};
    return Nearest{hit.m_closestHitFraction * length, FromBullet(hit.m_hitPointWorld),
                   FromBullet(hit.m_hitNormalWorld.normalized())};
}

}  // namespace

Nearest Separation(const PlacedShape& probe, const PlacedShape& target, float reach) {
    if (target.shape.isConvex()) return ConvexToConvex(probe, target);
    // The bounds are taken in the target's space, where its triangles are stored. If no triangle
    // comes up, the distance stays infinite.
    const Bounds bounds = BoundsOf(probe.shape, target.pose.inverseTimes(probe.pose));
    Nearest nearest;
    ForEachTriangle(target.shape, {bounds.min - reach, bounds.max + reach}, [&](const btVector3* corners) {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet's default margin would thicken the triangle and make gaps come out too small.
        triangle.setMargin(0);
        const Nearest found = ConvexToConvex(probe, {triangle, target.pose});
        if (found.distance < nearest.distance) nearest = found;
    });
    return nearest;
}

Nearest Separation(Vec3 center, float radius, const PlacedShape& target, float reach) {
    const btSphereShape sphere(radius);
    return Separation({sphere, ToBullet(center, kNoRotation)}, target, reach);
}

std::optional<Nearest> Sweep(const Ray& ray, float radius, float length, const PlacedShape& target) {
    return target.shape.isConvex() ? SweepConvex(ray, radius, length, target)
                                   : SweepTriangles(ray, radius, length, target);
}

void ForEachTriangle(const btCollisionShape& shape, const Bounds& localBounds,
                     const std::function<void(const btVector3*)>& visit) {
    // Bullet reports triangles through a virtual method, so the visitor carries a pointer to
    // `visit`. That is enough, as the visits are over when processAllTriangles returns.
    struct Visitor : btTriangleCallback {
        void processTriangle(btVector3* corners, int, int) override { (*visit)(corners); }
        const std::function<void(const btVector3*)>* visit = nullptr;
    } visitor;
    visitor.visit = &visit;
    // The cast is unchecked: the shape must be a concave one.
    static_cast<const btConcaveShape&>(shape).processAllTriangles(&visitor, ToBullet(localBounds.min),
                                                                  ToBullet(localBounds.max));
}

}  // namespace Tarvo::Detail
