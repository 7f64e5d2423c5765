#pragma once

#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Body.h"
#include "games/hero/ZorCharacter.h"

namespace HeroGame {

/// Chases its target, and drops a gem or a coin when it dies. Each child of its object is one of its looks, so its
/// Body, colliders and ZorDamageOnTouch belong on the object itself.
class ZorEnemy final : public ZorCharacter {
public:
    Ref<Object> target;
    Ref<Animator> animator;
    bool useNavmesh = false;  ///< A NavigationAgent does the chasing, at its own speed, in place of the Body.
    float moveSpeed = 2;
    float stopDistance = 0.5f;
    float expOnDeath = 2;
    int coinRate = 100;  ///< The percentage of drops that are coins rather than gems.
    bool isFreezed = false;

    /// Brings it back whole, in a look chosen by chance.
    void Revive();
    /// `dir` points toward the source of the hit.
    void OnHurt(float damage, float knockbackForce, Vec3 dir) override;

    void OnStart() override;
    void OnFrame() override;

private:
    void SteerBody() const;
    void Die();
    void Drop(Vec3 position) const;

    Ref<NavigationAgent> agent_;
    Ref<Body> rb_;
};

}  // namespace HeroGame
