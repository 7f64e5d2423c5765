#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/Colliders.h"
#include "engine/physics/Hit.h"

namespace Tarvo::Physics {

/// One bit per layer.
using Layers = std::uint32_t;

constexpr Layers LayerBits(std::integral auto... layers) {
    return ((Layers{1} << layers) | ...);
}

/// Colliders on this layer collide as usual, but queries pass through them unless they ask for it.
inline constexpr int kUnqueriedLayer = 2;
inline constexpr Layers kAllLayers = ~Layers{0};
inline constexpr Layers kQueriedLayers = ~LayerBits(kUnqueriedLayer);
inline constexpr Vec3 kDefaultGravity{0, -9.81f, 0};

// ---- Queries. They see objects where they are now. Casts skip a collider that they start inside, and their
// directions need not be of unit length.

struct Query {
    float maxDistance = kInfinity;
    Layers layers = kQueriedLayers;
    bool triggers = true;
};

std::optional<Hit> Raycast(const Ray& ray, const Query& query = {});
/// One hit per collider, nearest first.
std::vector<Hit> RaycastAll(const Ray& ray, const Query& query = {});
std::optional<Hit> Linecast(Vec3 from, Vec3 to, const Query& query = {});
std::optional<Hit> SphereCast(const Ray& ray, float radius, const Query& query = {});
/// In the order in which the colliders became live.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, const Query& query = {});

/// The surfaces of the live, solid colliders that have no body, in world space: what navigation is baked from.
/// Each collider is one part of the mesh.
MeshData StaticTriangles(Layers layers = kAllLayers);

// ---- Settings

/// Survives scene loads.
Vec3 Gravity();
void SetGravity(Vec3 gravity);

/// Whether two layers meet, in contacts and in triggers. All do at the start of a scene.
void SetLayersCollide(int a, int b, bool collide);
/// Holds for as long as both colliders exist. Copies do not inherit it.
void IgnorePair(const Collider& a, const Collider& b, bool ignore = true);
/// Splits each step of this scene. Ragdolls need 4 to keep their joints closed.
void SetSubsteps(int count);

}  // namespace Tarvo::Physics
