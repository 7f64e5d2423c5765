#pragma once

#include "engine/effects/Particles.h"
#include "engine/render/MeshView.h"
#include "engine/softbody/SoftBody.h"
#include "engine/ui/WorldLabel.h"

namespace Tarvo {

inline constexpr float kSlideInSeconds = 0.5f;
/// Brings a blob or a pickup from its spawn point into the arena, the way that `speed` points.
void SlideIn(Object& entering, float speed);

/// A blob. Its object has a SoftBody, and on it or below it a MeshView and a WorldLabel for the hit points.
class Jelvo final : public Component {
public:
    /// The pool template of the coin that it may drop.
    static constexpr int kPooledCoin = 1;

    int size = 1;  ///< From 2 on it splits when it dies.
    Ref<Particles> psSplat;
    float maxBounce = 15;
    float bounceFactor = 2.5f;  ///< `bounce` per unit of the spawn point's height.
    float collideForce = 2;     ///< The speed at which its halves part.
    float radius = 0.6f;        ///< How far from its centre they start.
    float collideDelay = 0.1f;  ///< The least time between two pushes from walls.
    float coinRate = 0.4f;

    Ref<SoftBody> softBodyActor;
    Ref<WorldLabel> hpText;
    float bounce = 10;  ///< The speed of a wall's push.
    float hp = 10;
    int maxHp = 0;

    /// Once, after `maxHp` is set.
    void OnSpawn(bool newborn, float initSpeed, const Material& material);
    void Hurt(float damage);
    /// A jump, which is not drawn as a glide even when it is made in a physics step.
    void PlaceAt(Vec3 position) const;
    /// Puts it under the solver and pushes it along x.
    void Launch(float speed) const;

    void OnCreate() override;
    void OnContactBegin(const Contact& contact) override { Bounce(contact); }
    void OnContactStay(const Contact& contact) override { Bounce(contact); }
    void OnTriggerBegin(Collider& other) override;

private:
    Routine OnSpawnCO(bool newborn, float initSpeed);
    Routine OnDeathCO();
    Jelvo& SpawnHalf(float side) const;
    void OnDeath();
    void Splat() const;
    void DropCoin() const;
    void Bounce(const Contact& contact);

    Ref<MeshView> view_;
    float lastCollideTime_ = 0;
};

}  // namespace Tarvo
