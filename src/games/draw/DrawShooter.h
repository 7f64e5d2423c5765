#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/effects/Particles.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"

namespace DrawShooterGame {

using namespace Tarvo;

/// A gunman. His gun circles its pivot by itself and turns back after each shot, so all he chooses is when to fire.
/// His object is tagged "Player" and has a kinematic Body, the main collider and an AudioSource.
class DrawShooter final : public Component {
public:
    Ref<Object> gun, rotateCenter, shootPos;
    Ref<Object> bulletPrefab;  ///< Has a Bullet and a Body.
    Ref<Animator> animator;
    Ref<Collider> mainCollider;
    Ref<Body> rbHip, rbGun;
    std::vector<Ref<Object>> shields;  ///< What the computer chooses from; all hidden.
    Ref<Object> shield;                ///< Its children are the pieces.
    Ref<Object> emojiCry;
    Ref<Particles> psMuzzle;

    bool IsAi = false;
    float bulletSpeed = 5;
    float radius = 0.5f;    ///< From the pivot to the gun.
    float rotateSpeed = 5;  ///< Degrees per second.
    Vec2 speedRange{};      ///< After a shot the gun swings at y for `dura` seconds, then at x.
    float dura = 0.5f;
    int dir = 1;              ///< 1 lowers a gun that points ahead.
    float shootForce = 5;     ///< The speed of the recoil.
    float onShotForce = 20;   ///< The speed of the hip when he is hit.
    float shootDelay = 0.5f;  ///< The player's cooldown.
    float shootDelayAi = 2;   ///< Counts twice between the computer's shots.

    bool activated = false;
    int shieldIndex = 0;
    float nextShootTime = 0;

    bool IsDown() const { return down_; }
    /// The unit vector along which a shot would fly now.
    Vec3 Aim() const { return Normalized(gun->Position() - rotateCenter->Position()); }

    void GameBegin();
    void GameEnd() { activated = false; }
    /// Does nothing before `nextShootTime`.
    void Shoot();
    /// Knocks him down along `direction`, unless the duel is already decided.
    void OnShot(Vec3 direction);

    void OnStart() override;
    void OnFrame() override;

private:
    void PlanNextShot();
    void Collapse(Vec3 velocity);
    Routine ShootCO();
    Routine OnShootCO() const;

    Ref<Body> rb_;
    Ref<FixedJoint> jointHand_;
    bool down_ = false;
};

}  // namespace DrawShooterGame
