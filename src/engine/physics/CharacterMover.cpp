#include "engine/physics/CharacterMover.h"

#include "engine/core/Time.h"
#include "engine/physics/bullet/PhysicsWorld.h"

namespace Tarvo {
namespace {

using Detail::Part;

/// The capsule advances by at most this share of its radius at a time, so that it cannot pass through anything.
constexpr float kStride = 0.25f;
constexpr int kMostStrides = 256;
constexpr int kPushesPerStride = 4;
/// Ground this near counts as touched.
constexpr float kSkin = 0.005f;
/// How far past an edge the surface on top of it is looked at.
constexpr float kPastEdge = 0.02f;

/// The solid collider that the capsule is deepest in, with the depth as a negative distance.
std::optional<Hit> DeepestObstacle(const Part& self, const Detail::PlacedShape& capsule) {
    Detail::Simulation& simulation = Service<Detail::PhysicsWorld>().simulation;
    const Bounds bounds = Detail::BoundsOf(capsule.shape, capsule.pose);
    std::optional<Hit> deepest;
    simulation.ForEachPartIn({bounds.min - kSkin, bounds.max + kSkin}, [&](const Part& part) {
        if (part.collider.IsTrigger() || part.collider.Owner().IsWithin(self.collider.Owner())) return;
        if (!simulation.filter.Allows(self, part)) return;
        const Detail::Nearest nearest = Separation(capsule, part.Placed(), kSkin);
        if (nearest.distance < (deepest ? deepest->distance : kSkin))
            deepest = {part.collider, nearest.point, nearest.normal, nearest.distance};
    });
    return deepest;
}

}  // namespace

std::vector<Hit> CharacterMover::Move(Vec3 offset) {
    const Part* self = Part::Of(*this);
    if (!self || !IsFinite(offset)) return {};
    Service<Detail::PhysicsWorld>().Sync();
    const auto [shape, pose] = Part::Snapshot(*this);
    const auto& capsule = static_cast<const btCapsuleShape&>(*shape.bullet);
    const Vec3 start = Detail::FromBullet(pose.getOrigin());
    const float halfHeight = capsule.getHalfHeight() + capsule.getRadius();
    const int strides = std::clamp(CeilToInt(Length(offset) / (capsule.getRadius() * kStride)), 1, kMostStrides);

    std::vector<Hit> hits;
    Vec3 center = start;
    grounded_ = false;
    for (int stride = 0; stride < strides; ++stride) {
        const float feet = center.y - halfHeight;
        center += offset / static_cast<float>(strides);
        for (int push = 0; push < kPushesPerStride; ++push) {
            std::optional<Hit> hit = DeepestObstacle(*self, {capsule, Detail::ToBullet(center, kNoRotation)});
            if (!hit) break;
            const bool ground = IsWalkable(hit->normal) || IsStep(*hit, feet);
            grounded_ |= ground && offset.y <= 0;
            const float depth = std::max(0.0f, -hit->distance);
            // Straight up from ground, so that slopes hold; straight back from what is steeper, so that it is not
            // climbed.
            Vec3 way = ground ? kUp : hit->normal;
            if (!ground && way.y > 0) way = Normalized(WithY(way, 0));
            center +=
                way * std::min(depth / std::max(Dot(way, hit->normal), kSkin), depth + capsule.getRadius() * kStride);

            hit->distance = Distance(start, center);
            if (std::ranges::find(hits, hit->collider, &Hit::collider) == hits.end()) hits.push_back(*hit);
            if (depth == 0) break;
        }
    }
    Owner().Move(center - start);
    if (Time::Delta() > 0) velocity_ = (center - start) / Time::Delta();
    return hits;
}

bool CharacterMover::IsWalkable(Vec3 normal) const {
    return normal.y >= CosDeg(slopeLimit);
}

bool CharacterMover::IsStep(const Hit& hit, float feet) const {
    if (hit.normal.y <= 0 || hit.point.y - feet > stepHeight) return false;
    const Vec3 above = hit.point - Normalized(WithY(hit.normal, 0)) * kPastEdge + kUp * stepHeight;
    const auto top = Detail::Sweep({above, kDown}, 0, 2 * stepHeight, Part::Of(*hit.collider)->Placed());
    return top && IsWalkable(top->normal);
}

}  // namespace Tarvo
