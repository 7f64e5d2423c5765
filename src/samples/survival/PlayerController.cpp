/*
 * Runs the player: movement, hunger, health and the item in the hand. Key F only starts a motion;
 * the clip event "Pickup" later calls InteractWithItem, which puts the item into the inventory.
 * The inventory's events come back through OnItemUsed and OnItemRemoved, which move the item into
 * the hand or out into the world. OnStart must run first, as it fetches the animator, mover and
 * bars that the other methods use.
 */
#include "samples/survival/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"

namespace SurvivalSample {
namespace {

/// Every collider of an item, so that one in the hand neither reaches the player nor bumps anything.
void EnableColliders(const Object& item, bool enabled) {
    for (const Ref<Collider>& collider : item.GetAllBelow<Collider>(Search::All)) collider->SetEnabled(enabled);
}

}  // namespace

void PlayerController::OnStart() {
    animator = Owner().GetBelow<Animator>();
    characterController = Owner().Get<CharacterMover>();
    Inventory->ItemUsed.push_back({this, [this](auto&, const InventoryEventArgs& e) { OnItemUsed(*e.Item); }});
    Inventory->ItemRemoved.push_back({this, [this](auto&, const InventoryEventArgs& e) { OnItemRemoved(*e.Item); }});

    const Ref<Object> bars = Hud->Owner().Find("Bars_Panel");
    mHealthBar = bars->Find("HealthBar")->Get<HealthBar>();
    mFoodBar = bars->Find("FoodBar")->Get<HealthBar>();
    mHealthBar->Min = 0;
    // The starting values become both the bar's range and the cap for Rehab and Eat. The range
    // must be set before SetValue, which divides by it.
    mHealthBar->Max = startHealth = Health;
    mHealthBar->SetValue(Health);
    mFoodBar->Min = 0;
    mFoodBar->Max = startFood = Food;
    mFoodBar->SetValue(Food);

    IncreaseHunger();
    hunger_ = Repeat(HungerRate, HungerRate, [this] { IncreaseHunger(); });
}

void PlayerController::IncreaseHunger() {
    Food = std::max(Food - 1, 0);
    mFoodBar->SetValue(Food);
    if (Food == 0) {
        // Ends the beat, so that later ones do not call Die again.
        StopRoutine(hunger_);
        Die();
    }
}

void PlayerController::Die() {
    animator->SetTrigger("death");
    // A copy is walked, so a handler may change PlayerDied.
    for (const auto& handler : std::vector(PlayerDied)) handler();
}

void PlayerController::TakeDamage(int amount) {
    // Damage is off from DropCurrentItem until DoDropItem, a quarter of a second later.
    if (!mCanTakeDamage) return;
    Health = std::max(Health - amount, 0);
    mHealthBar->SetValue(Health);
    if (IsDead()) Die();
}

void PlayerController::Rehab(int amount) {
    Health = std::min(Health + amount, startHealth);
    mHealthBar->SetValue(Health);
}

void PlayerController::Eat(int amount) {
    Food = std::min(Food + amount, startFood);
    mFoodBar->SetValue(Food);
}

void PlayerController::Talk() {
    animator->SetTrigger("tr_talk");
}

bool PlayerController::IsAttacking() const {
    return std::hash<std::string_view>{}(animator->StateName()) == Attack_1_Hash;
}

void PlayerController::OnFrame() {
    if (Health == 0 || Food == 0 || !mIsControlEnabled) return;
    if (Keys::Pressed(Tarvo::Key::F) && mInteractItem) mInteractItem->OnInteractAnimation(*animator);
    // A click on the interface, such as a slot button, is not a swing.
    if (Pointer::Pressed() && mCurrentItem && !Ui::IsPointerOver()) animator->SetTrigger("attack_1");
    Walk();
}

void PlayerController::Walk() {
    const Camera& camera = Camera::Main();
    const Vec3 ahead = Normalized(WithY(camera.Owner().Forward(), 0));
    Vec3 move = ahead * Input::Axis("Vertical") + camera.Owner().Right() * Input::Axis("Horizontal");
    // Both axes at 1 give a length of about 1.41, cut to 1 so that diagonals are no faster; a
    // half-pushed stick stays slow.
    if (Length(move) > 1) move = Normalized(move);

    const Vec3 local = Inverse(Owner().Rotation()) * move;
    // The angle from facing to wish: 0 straight ahead, a quarter turn for the right side. Without
    // input atan2 gives 0 and nothing turns.
    const float turn = std::atan2(local.x, local.z) * RotationSpeed * Time::Delta();
    Owner().Turn(Owner().Up(), turn);

    const float strength = Length(move);
    // A rider being moved counts as standing even if the mover reports no ground, so it can run
    // and jump. In the air moveDirection is kept, so a jump carries its take-off speed along.
    if (characterController->IsGrounded() || mExternalMovement != kZero) {
        moveDirection = Owner().Forward() * (strength * Speed);
        if (Input::ButtonHeld("Jump")) {
            animator->SetBool("is_in_air", true);
            moveDirection.y = JumpSpeed;
        } else {
            animator->SetBool("is_in_air", false);
            animator->SetBool("run", strength > 0);
        }
    } else {
        Gravity = 20;
    }
    // Time enters twice, for acceleration and then for speed: with Gravity 20 and a frame of 0.02
    // s, the fall gains 0.4 units per second, and the move is a fiftieth of the speed.
    moveDirection.y -= Gravity * Time::Delta();
    characterController->Move(moveDirection * Time::Delta());
}

void PlayerController::OnPhysicsStep() {
    if (!IsDead() && mCurrentItem && Keys::Pressed(Tarvo::Key::R)) DropCurrentItem();
}

void PlayerController::OnLateFrame() {
    // Already a distance for one frame, hence no Time::Delta.
    if (mExternalMovement != kZero) characterController->Move(mExternalMovement);
}

void PlayerController::OnTriggerBegin(Collider& other) {
    const Ref<InteractableItemBase> item = other.Owner().GetAbove<InteractableItemBase>();
    if (!item || IsCarried(item->Owner()) || !item->CanInteract(other)) return;
    mInteractItem = item;
    Hud->OpenMessagePanel(*item);
}

void PlayerController::OnTriggerEnd(Collider& other) {
    const Ref<InteractableItemBase> item = other.Owner().GetAbove<InteractableItemBase>();
    if (!item || IsCarried(item->Owner())) return;
    Hud->CloseMessagePanel();
    mInteractItem = nullptr;
}

void PlayerController::OnClipEvent(std::string_view name) {
    if (name == "Pickup") InteractWithItem();
}

void PlayerController::InteractWithItem() {
    if (!mInteractItem) return;
    InteractableItemBase& item = *mInteractItem;
    item.OnInteract();
    auto* inventoryItem = dynamic_cast<InventoryItemBase*>(&item);
    if (!inventoryItem) {
        // A crate: its text says what the next press does.
        Hud->OpenMessagePanel(item);
        return;
    }
    // With every slot taken the item stays where it lies, still in reach.
    if (!Inventory->AddItem(*inventoryItem)) return;
    // Hides the item, so it must come before UseItem, which may show it again in the hand.
    inventoryItem->OnPickup();
    if (inventoryItem->UseItemAfterPickup) Inventory->UseItem(*inventoryItem);
    Hud->CloseMessagePanel();
    mInteractItem = nullptr;
}

void PlayerController::OnItemUsed(InventoryItemBase& item) {
    if (item.ItemType == EItemType::Consumable) return;
    // The item held before is hidden but stays in its slot.
    if (mCurrentItem) {
        mCurrentItem->Owner().SetActive(false);
        mCurrentItem->Owner().SetParent(nullptr);
    }
    mCurrentItem = &item;
    EnableColliders(item.Owner(), false);
    item.Owner().SetActive(true);
    item.Owner().SetParent(Hand);
}

void PlayerController::OnItemRemoved(InventoryItemBase& item) {
    // Also wakes an item that lay hidden in a slot, so that it is visible and solid in the world
    // again.
    item.Owner().SetActive(true);
    item.Owner().SetParent(nullptr);
    EnableColliders(item.Owner(), true);
    if (mCurrentItem.Get() == &item) mCurrentItem = nullptr;
}

void PlayerController::DropCurrentItem() {
    mCanTakeDamage = false;
    animator->SetTrigger("tr_drop");
    // Held on to, since the removal clears the hand.
    InventoryItemBase& thrown = *mCurrentItem;
    Inventory->RemoveItem(thrown);
    // The removal has by now detached the item from the hand and enabled its colliders, so the
    // body can fly free.
    thrown.Owner().Add<Body>().AddImpulse(Owner().Forward() * 2.0f);
    After(0.25f, [this] { DoDropItem(); });
}

void PlayerController::DoDropItem() {
    // Comes before the early return, so damage counts again even when the hand is already empty.
    mCanTakeDamage = true;
    if (!mCurrentItem) return;
    if (Ref<Body> body = mCurrentItem->Owner().Get<Body>()) body->Remove();
    mCurrentItem = nullptr;
}

void PlayerController::DropAndDestroyCurrentItem() {
    if (!mCurrentItem) return;
    InventoryItemBase& item = *mCurrentItem;
    Inventory->RemoveItem(item);
    item.Owner().Destroy();
    mCurrentItem = nullptr;
}

}  // namespace SurvivalSample
