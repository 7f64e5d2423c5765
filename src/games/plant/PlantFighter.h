#pragma once

#include "games/plant/PlantCombatant.h"

namespace Tarvo {

class PlantEnemy;

/// Rides on a stage model of its plant, kinematic and with its collider off, until the battle. Then it either walks
/// into its enemy or stands and shoots. Its animator also has the bool "Walk" and the trigger "Attack".
class PlantFighter final : public PlantCombatant {
public:
    bool isShooter = false;
    Ref<Object> bulletPrefab;
    Ref<Object> shootPos;
    float shootDelay = 1;
    float bulletSpeed = 15;
    /// Without one, a shooter holds its fire and a melee fighter walks straight on.
    Ref<PlantEnemy> target;

    PlantFighter() : PlantCombatant(1, 1) {}

    /// Steps off its plant, which vanishes.
    void StartBattle();
    void Shoot();
    void OnHurt();

    void OnFrame() override;
    void OnContactBegin(const Contact& contact) override { Clash(contact); }
    void OnContactStay(const Contact& contact) override { Clash(contact); }

private:
    void Clash(const Contact& contact);
    void Fall();

    float nextShootTime_ = 0;
    float lastHurtTime_ = 0;
};

}  // namespace Tarvo
