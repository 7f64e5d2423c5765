#pragma once

#include "engine/ui/Slider.h"
#include "framework/Singleton.h"
#include "gameplay/DeadZone.h"
#include "games/shield/ThrowController.h"

namespace Tarvo {

/// The one who carries the shield. Its object has the walker and the tag "Player", and a ThrowController below it.
class ShieldPlayer final : public Singleton<ShieldPlayer>, public Mortal {
public:
    /// From this much energy on a throw is an orbit.
    static constexpr int kOrbitEnergy = 10;
    /// At this much the shield throws itself.
    static constexpr int kFullEnergy = 20;

    Ref<Animator> animator;
    Ref<Object> shield;
    Ref<Object> hpUI;  ///< Kept over the player's head, with the bar on it.
    Ref<Slider> hpBar;
    int maxHp = 10;
    int hp = 10;
    bool isAlive = true;

    /// Arrows blocked since the last orbit.
    int Energy() const { return energy_; }
    void SetEnergy(int energy);
    void ThrowWeapon(ThrowController::Mode mode) const { thrower_->WeaponThrow(mode); }
    /// One hit; only the last one kills.
    void OnDie() override;

    void OnCreate() override;
    void OnFrame() override;
    void OnContactBegin(const Contact& contact) override;
    void OnTriggerBegin(Collider& other) override;

private:
    void Die();

    Ref<ThrowController> thrower_;
    int energy_ = 0;
};

}  // namespace Tarvo
