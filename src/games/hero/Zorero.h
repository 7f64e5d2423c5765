#pragma once

#include "engine/physics/Physics.h"
#include "engine/ui/Slider.h"
#include "gameplay/movers/SlideMoveTopDown.h"
#include "games/hero/ZorEnemy.h"
#include "games/hero/skills/ZorSkill.h"

namespace HeroGame {

/// What a track of the shop multiplies by: 1 at level 1, and a twentieth more for each level bought.
inline float ShopFactor(int level) {
    return static_cast<float>(0.95 + 0.05 * level);
}

/// The hero. It carries every skill below it, dormant until picked, and gathers the experience that earns the picks.
/// Its object needs a trigger, a Body and a SlideMoveTopDown, with an Animator somewhere below.
class Zorero final : public ZorCharacter {
public:
    UpgradesConfig upgradesConfig;
    Ref<Slider> hpUI;
    Ref<Object> sword;  ///< Hidden until the sword skill is taken.
    Physics::Layers enemyLayer = 0, pickupLayer = 0;
    float detectRadius = 5;
    float pickupRadius = 1;
    float expScale = 1;  ///< Divides the experience that a level needs.

    int level = 0;
    float exp = 0;   ///< Toward the next level.
    float _def = 0;  ///< Taken off every hit.
    std::vector<Ref<ZorSkill>> skills;
    std::vector<Ref<ZorSkill>> skillsAttack, skillsPassive;  ///< In the order taken.
    std::vector<UpgradeItem> upgradeItems;                   ///< The offers of the latest pick.
    bool waitChoosingUpgrades = false;

    float ExpNeeded(int atLevel) const;
    /// Raises one level at most; the rest carries over. The dead gain nothing.
    void AddExp(float gained);
    void LevelUp();
    /// Pauses for a pick of up to three upgrades, unless none is left. The first pick, `init`, offers only attacks.
    void ShowUpgradesUI(bool init);
    void SelectUpgrade(int index);
    void UpgradeSkill(const UpgradeItem& item);
    int GetSkillLevel(SkillType type) const;

    void DetectPickups();
    /// The first enemy along each of twelve rays all round. One that several rays hit is listed as often.
    std::vector<Ref<ZorEnemy>> DetectNearestEnemies() const;
    Routine PickupItemCO(Ref<Object> item) const;

    void OnHurt(float damage, float knockbackForce, Vec3 dir) override;

    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerBegin(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;

private:
    void DrawOffers(bool init);
    Routine LevelUpCO();
    void ApplyPassive(SkillType type, float value);
    Ref<ZorSkill> FindSkill(SkillType type) const;
    void ShowExp() const;
    void Heal();
    void Die();

    float baseMaxHp_ = 0, basePickupRadius_ = 0;  ///< What Heart and Magnet multiply.
    Ref<SlideMoveTopDown> slideMoveTopDown_;
    Ref<Body> rb_;
    Ref<Animator> animator_;
};

}  // namespace HeroGame
