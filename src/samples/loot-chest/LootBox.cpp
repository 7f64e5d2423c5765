/*
 * Opens a chest by contact, key or tap, and draws its prizes. Whichever way is chosen, control
 * ends in Open, which plays the animation, rolls the contents, informs the handlers and bursts the
 * coins later. Close resets only the open state, not the contents.
 */
#include "samples/loot-chest/LootBox.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace LootChestSample {

void LootBox::OnStart() {
    animator_ = Owner().Get<Animator>();
    psCoins_ = Owner().GetBelow<Particles>();
    BounceBox(bouncingBox);
}

void LootBox::OnFrame() {
    // A held key calls this every frame, but Open ignores an open box.
    if (isPlayerAround_ && Keys::Held(keyCode)) Open();
    if (openingMethod == OpeningMethods::OpenOnTouch && IsTapped()) Open();
}

bool LootBox::IsTapped() const {
    if (!Pointer::Pressed()) return false;
    const auto hit = Physics::Raycast(Camera::Main().ScreenRay(Pointer::Position()));
    // The ray must hit this very object; one that hits something in front does not count.
    return hit && &hit->Other() == &Owner();
}

void LootBox::Open() {
    if (std::exchange(isOpen_, true)) return;
    if (animator_) animator_->Play("Open");

    std::vector<Ref<Object>> prizes;
    // Takes the contents out, so a reopened box calls its handlers with an empty list. An entry
    // with a chance of 0.4 drops in about 40% of first openings.
    for (const Loot& entry : std::exchange(boxContents, {})) {
        if (Random().Float() <= entry.dropChance) prizes.push_back(entry.loot);
    }
    for (const Handler& handler : OnBoxOpen) handler(prizes);
    After(0.5f, [this] {
        if (psCoins_) psCoins_->Play();
    });
}

void LootBox::Close() {
    // The flag is cleared even without an animator; a shut box does nothing.
    if (std::exchange(isOpen_, false) && animator_) animator_->Play("Close");
}

void LootBox::BounceBox(bool bounceIt) const {
    if (animator_) animator_->SetBool("bounce", bounceIt);
}

void LootBox::OnContactBegin(const Contact& contact) {
    if (contact.Other().tag != playerTag) return;
    if (openingMethod == OpeningMethods::OpenOnKeyPress) isPlayerAround_ = true;
    if (openingMethod == OpeningMethods::OpenOnCollision) Open();
}

void LootBox::OnContactEnd(const Contact&) {
    isPlayerAround_ = false;
    if (closeOnExit) Close();
}

}  // namespace LootChestSample
