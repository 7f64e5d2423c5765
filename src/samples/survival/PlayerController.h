#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/physics/CharacterMover.h"
#include "samples/survival/HUD.h"
#include "samples/survival/HealthBar.h"
#include "samples/survival/Inventory.h"

namespace SurvivalSample {

/// The survivor: walks toward where the camera looks, jumps, starves, heals, and picks up, holds, uses and drops
/// items. Its object has a CharacterMover; the Animator is on it or below it, with the triggers "tr_pickup",
/// "attack_1", "tr_drop", "tr_talk" and "death" and the bools "run" and "is_in_air". The pickup motion sends the clip
/// event "Pickup" when the hand reaches the item.
class PlayerController final : public Component, public ClipListener {
public:
    Ref<Animator> animator;
    Ref<CharacterMover> characterController;
    float Gravity = 20;  ///< Units per second squared.
    Vec3 moveDirection;  ///< Units per second.

    Ref<InventoryItemBase> mCurrentItem;
    Ref<HealthBar> mHealthBar, mFoodBar;
    int startHealth = 0, startFood = 0;  ///< The maxima.
    bool mCanTakeDamage = true;

    float Speed = 5;            ///< Units per second.
    float RotationSpeed = 240;  ///< Degrees per second for each radian still to turn.
    Ref<SurvivalSample::Inventory> Inventory;
    Ref<Object> Hand;
    Ref<HUD> Hud;
    float JumpSpeed = 7;  ///< Units per second.

    std::vector<std::function<void()>> PlayerDied;
    std::vector<std::function<void()>> QuestCompleted;  ///< For the scene to raise.

    /// Our animator names a state after the trigger that starts it.
    std::size_t Attack_1_Hash = std::hash<std::string_view>{}("attack_1");
    int Health = 100;
    int Food = 100;
    float HungerRate = 0.5f;  ///< Seconds per point of hunger.

    void Eat(int amount);
    void Rehab(int amount);
    void TakeDamage(int amount);
    void Talk();
    void EnableControl() { mIsControlEnabled = true; }
    void DisableControl() { mIsControlEnabled = false; }
    /// The carrying platform's step of this frame, in world units.
    void ExternalMovement(Vec3 movement) { mExternalMovement = movement; }
    bool CarriesItem(std::string_view name) const { return mCurrentItem && mCurrentItem->Name == name; }
    Ref<InventoryItemBase> GetCurrentItem() const { return mCurrentItem; }
    bool IsArmed() const { return mCurrentItem && mCurrentItem->ItemType == EItemType::Weapon; }
    bool IsAttacking() const;
    bool IsDead() const { return Health == 0 || Food == 0; }
    Ref<InteractableItemBase> InteractItem() const { return mInteractItem; }

    /// Throws the hand item forward; the player takes no damage while it flies.
    void DropCurrentItem();
    void DropAndDestroyCurrentItem();
    /// Picks up or works the interactable in reach.
    void InteractWithItem();

    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void OnTriggerBegin(Collider& other) override;
    void OnTriggerEnd(Collider& other) override;
    void OnClipEvent(std::string_view name) override;

private:
    void IncreaseHunger();
    void Die();
    void Walk();
    void OnItemUsed(InventoryItemBase& item);
    void OnItemRemoved(InventoryItemBase& item);
    void DoDropItem();
    /// Whether it is one that the player carries, whose reach is the player's own.
    bool IsCarried(const Object& object) const { return object.IsWithin(Owner()); }

    bool mIsControlEnabled = true;
    Vec3 mExternalMovement;
    Ref<InteractableItemBase> mInteractItem;
    RoutineId hunger_ = RoutineId::None;
};

}  // namespace SurvivalSample
