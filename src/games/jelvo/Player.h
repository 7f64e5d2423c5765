#pragma once

#include "gameplay/ShooterAnim.h"
#include "gameplay/movers/SlideMove.h"

namespace Tarvo {

/// Jelvo's cannon. It fires while the finger is down; its trigger collects each "Coin" and dies of an "Enemy".
class Player final : public Component {
public:
    /// The pool template of a bullet.
    static constexpr int kPooledBullet = 0;

    Ref<Object> shootPos;
    Ref<Animator> animator;
    Ref<ShooterAnim> shooterAnim;
    Ref<Object> gun;  ///< With a collider that is off.
    float bulletSpeed = 5;
    /// Sideways offsets for volleys of an odd and of an even count: at least 9 and 10.
    std::vector<float> bulletsPos1, bulletsPos2;

    int bulletPerShoot = 1;
    float shootDelay = 0.3f;
    float lastShoot = 0;

    /// A volley, if one is due.
    void Shoot();
    void Die() const;

    void OnCreate() override;
    void OnStart() override { slideMove_ = Owner().Get<SlideMove>(); }
    void OnFrame() override;
    void OnTriggerBegin(Collider& other) override;

private:
    void SetRateOfFire();

    Ref<SlideMove> slideMove_;
};

}  // namespace Tarvo
