/*
 * Keeps items in a fixed row of slots and tells listeners about changes. AddItem and RemoveItem
 * alter the slot first and raise the event second, so a listener sees the new state. Items point
 * back into mSlots, so the vector must not be reallocated once it holds items.
 */
#include "samples/survival/Inventory.h"

#include <algorithm>

namespace SurvivalSample {
namespace {

std::vector<InventorySlot> EmptySlots() {
    std::vector<InventorySlot> slots;
    for (int id = 0; id < Inventory::SLOTS; ++id) slots.emplace_back(id);
    return slots;
}

}  // namespace

Inventory::Inventory() : mSlots(EmptySlots()) {}

// A copy starts empty: its items would still name the original's slots.
Inventory::Inventory(const Inventory& original)
    : Component(original),
      ItemAdded(original.ItemAdded),
      ItemRemoved(original.ItemRemoved),
      ItemUsed(original.ItemUsed),
      mSlots(EmptySlots()) {}

bool Inventory::AddItem(InventoryItemBase& item) {
    // A pile of the same name wins over an empty slot, even an earlier one: with a key in slot 3
    // and slot 0 free, another key of that name goes to slot 3.
    InventorySlot* slot = FindStackableSlot(item);
    if (!slot) slot = FindNextEmptySlot();
    if (!slot) return false;
    slot->AddItem(item);
    Raise(ItemAdded, item);
    return true;
}

bool Inventory::RemoveItem(InventoryItemBase& item) {
    for (InventorySlot& slot : mSlots) {
        if (slot.Remove(item)) {
            Raise(ItemRemoved, item);
            return true;
        }
    }
    return false;
}

void Inventory::UseItem(InventoryItemBase& item) {
    // Listeners go first: the player's makes the hand the parent, and OnUse then sets a position
    // local to that hand.
    Raise(ItemUsed, item);
    item.OnUse();
}

InventorySlot* Inventory::FindStackableSlot(const InventoryItemBase& item) {
    const auto slot =
        std::ranges::find_if(mSlots, [&item](const InventorySlot& each) { return each.IsStackable(item); });
    return slot == mSlots.end() ? nullptr : &*slot;
}

InventorySlot* Inventory::FindNextEmptySlot() {
    const auto slot = std::ranges::find_if(mSlots, &InventorySlot::IsEmpty);
    return slot == mSlots.end() ? nullptr : &*slot;
}

void Inventory::Raise(std::vector<InventoryListener>& listeners, InventoryItemBase& item) {
    const InventoryEventArgs args{&item};
    // A copy, since a listener may subscribe another; those whose component is gone are skipped.
    const std::vector<InventoryListener> now = listeners;
    for (const InventoryListener& listener : now) {
        if (listener.owner) listener.call(*this, args);
    }
}

}  // namespace SurvivalSample
