#pragma once

#include "engine/effects/Particles.h"
#include "engine/physics/Physics.h"

namespace Tarvo {

/// A pooled shot. It hurts the first blob or boss that it hits, and any contact returns it to the pool.
class Bullet final : public Component {
public:
    /// Children; the muzzle's is optional, and plays only on the bullet's first flight.
    Ref<Particles> impactParticle, projectileParticle, muzzleParticle;
    float colliderRadius = 1;                          ///< For a bullet without a SphereCollider.
    float collideOffset = 0.15f;                       ///< How far off the surface the impact shows.
    Physics::Layers layers = Physics::kQueriedLayers;  ///< What it shows an impact on.

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& contact) override;

private:
    std::optional<Hit> LookAhead() const;

    Ref<Body> rb_;
    Ref<SphereCollider> sphere_;
};

}  // namespace Tarvo
