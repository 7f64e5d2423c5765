#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/ui/WorldLabel.h"
#include "gameplay/characters/Puppet.h"
#include "gameplay/characters/Walker.h"

namespace RouletteGame {

using namespace Tarvo;

/// A contestant. Its object has a Body, a collider and a Walker, carries the model, and lies two levels below its rig.
class RoulettePlayer final : public Component {
public:
    Ref<Animator> animator;
    Ref<WorldLabel> nameText;
    Ref<Object> ballPrefab;   ///< The ball in the hand, with a RouletteBall.
    bool isPlayer = false;    ///< The human's.
    bool useNavmesh = false;  ///< Leaves the way to the walker, until the human's first press.
    float moveSpeed = 2;
    float stopDistance = 0.5f;
    float rotateScale = 0.1f;  ///< Degrees of steering per pixel.
    float maxAngle = 30;
    float hitForce = 5;    ///< The change of velocity that a hit gives.
    float hitDura = 0.5f;  ///< Real seconds from a hit to the slow motion.

    int playerIndex = 0;
    bool IsShooter = false;
    bool isFreezed = false;  ///< Down, or across the line.
    Ref<Object> target;      ///< Empty once it is reached.
    Vec3 targetPos;
    std::vector<Ref<Body>> rbs;  ///< Its own body, then the ragdoll's from the hips on.

    Object& Rig() const { return *Owner().Parent()->Parent(); }
    Object& Model() const { return animator->Owner(); }

    /// Sets off for `target`.
    void GameBegin();
    void Aim() const { animator->SetBool("Aiming", true); }
    /// The shooter leaves the aiming pose.
    void ShootBegin() const;
    /// The shooter throws a copy of its ball through the aim point.
    void Shoot();
    /// `dir` is the way the ball was going.
    void OnHit(Vec3 dir);
    /// Shows the contestant with just one of its children, drawn by chance.
    void Revive() const;

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerBegin(Collider& other) override;

private:
    void RunToTarget();
    void Steer();
    void Freeze();
    Routine OnHitCO() const;

    Ref<Puppet> puppet_;
    Ref<Walker> walker_;
    Ref<Body> rb_;
    std::optional<Vec2> lastPos_;  ///< Where the finger came down.
};

}  // namespace RouletteGame
