/*
 * Answers ray, sphere and overlap queries against the live colliders and changes the physics
 * settings. The four casts all end in Cast, which syncs the world so that moves made since the
 * last step count, then filters and sweeps the parts along the ray and sorts the hits.
 * OverlapSphere does the same with a separation test in place of the sweep. Serials break ties and
 * give a fixed order, whatever order the simulation offers parts in. Changed rules wake bodies,
 * since sleepers would not react to them.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/bullet/PhysicsWorld.h"

namespace Tarvo::Physics {
namespace {

using Detail::Part;
using Detail::PhysicsWorld;

// Caps the query's default distance, because a ray that ends at infinity would fail the finiteness
// check in Cast.
constexpr float kLongestCast = 1e5f;

bool Matches(const Part& part, const Query& query) {
    return (query.layers & LayerBits(part.Layer())) != 0 && (query.triggers || !part.collider.IsTrigger());
}

std::vector<Hit> Cast(Ray ray, float radius, const Query& query) {
    ray.direction = Normalized(ray.direction);
    const float length = std::min(query.maxDistance, kLongestCast);
    // Linecast between two equal points ends here too: it has no direction and no length.
    if (ray.direction == kZero || !IsFinite(ray.At(length)) || length <= 0) return {};

    auto& world = Service<PhysicsWorld>();
    world.Sync();
    std::vector<Hit> hits;
    world.simulation.ForEachPartAlong(ray, radius, length, [&](const Part& part) {
        if (!Matches(part, query)) return;
        if (const auto hit = Sweep(ray, radius, length, part.Placed()))
            hits.push_back({part.collider, hit->point, hit->normal, hit->distance});
    });
    std::ranges::sort(hits, {},
                      [](const Hit& hit) { return std::pair(hit.distance, Part::Of(*hit.collider)->serial); });
    return hits;
}

}  // namespace

std::optional<Hit> Raycast(const Ray& ray, const Query& query) {
    return SphereCast(ray, 0, query);
}

std::vector<Hit> RaycastAll(const Ray& ray, const Query& query) {
    return Cast(ray, 0, query);
}

std::optional<Hit> Linecast(Vec3 from, Vec3 to, const Query& query) {
    // Cast normalizes the direction, so the length of the line has to go in as the distance: over
    // a line of 5 units, a maxDistance of 3 stops at 3.
    return Raycast({from, to - from}, {std::min(query.maxDistance, Distance(from, to)), query.layers, query.triggers});
}

std::optional<Hit> SphereCast(const Ray& ray, float radius, const Query& query) {
    const std::vector<Hit> hits = Cast(ray, std::max(0.0f, radius), query);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, const Query& query) {
    auto& world = Service<PhysicsWorld>();
    world.Sync();
    std::vector<Ref<Collider>> found;
    world.simulation.ForEachPartIn({center - radius, center + radius}, [&](const Part& part) {
        // Touching counts as overlap, as a distance of exactly 0 passes.
        if (Matches(part, query) && Separation(center, radius, part.Placed()).distance <= 0)
            found.emplace_back(part.collider);
    });
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return Part::Of(*collider)->serial; });
    return found;
}

Vec3 Gravity() {
    return Service<PhysicsWorld>().gravity;
}

void SetGravity(Vec3 gravity) {
    auto& world = Service<PhysicsWorld>();
    // Setting the same gravity again leaves sleepers asleep.
    if (std::exchange(world.gravity, gravity) != gravity) world.simulation.WakeAll();
}

void SetLayersCollide(int a, int b, bool collide) {
    Detail::Simulation& simulation = Service<PhysicsWorld>().simulation;
    simulation.filter.SetLayersCollide(a, b, collide);
    simulation.WakeAll();
}

void IgnorePair(const Collider& a, const Collider& b, bool ignore) {
    Detail::Filter& filter = Service<PhysicsWorld>().simulation.filter;
    // The filter counts each KeepApart, so the old entry goes first. Ignoring a pair twice then
    // still leaves one entry, which a single call with false removes.
    filter.Release(a.Id(), b.Id());
    if (ignore) filter.KeepApart(a.Id(), b.Id());
    for (const Ref<Body>& body : {a.AttachedBody(), b.AttachedBody()}) {
        if (body) body->Wake();
    }
}

void SetSubsteps(int count) {
    Service<PhysicsWorld>().substeps = std::max(1, count);
}

}  // namespace Tarvo::Physics
