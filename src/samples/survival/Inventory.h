#pragma once

#include <functional>
#include <vector>

#include "samples/survival/InventorySlot.h"

namespace SurvivalSample {

class Inventory;

struct InventoryEventArgs {
    Ref<InventoryItemBase> Item;
};

/// Something that hears an inventory's events for as long as its component lives.
struct InventoryListener {
    Ref<Component> owner;
    std::function<void(Inventory& sender, const InventoryEventArgs& e)> call;
};

/// The player's nine slots. Items of one name pile up in one slot without limit.
class Inventory final : public Component {
public:
    static constexpr int SLOTS = 9;

    std::vector<InventoryListener> ItemAdded, ItemRemoved, ItemUsed;

    Inventory();
    Inventory(const Inventory& original);

    /// False, and nothing is reported, when no slot can take it.
    bool AddItem(InventoryItemBase& item);
    /// Takes out that very item; false if no slot holds it.
    bool RemoveItem(InventoryItemBase& item);
    void UseItem(InventoryItemBase& item);

    InventorySlot* FindStackableSlot(const InventoryItemBase& item);
    InventorySlot* FindNextEmptySlot();
    const InventorySlot& Slot(int id) const { return mSlots.at(static_cast<std::size_t>(id)); }

private:
    void Raise(std::vector<InventoryListener>& listeners, InventoryItemBase& item);

    std::vector<InventorySlot> mSlots;
};

}  // namespace SurvivalSample
