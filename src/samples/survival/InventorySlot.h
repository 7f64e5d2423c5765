#pragma once

#include <vector>

#include "samples/survival/InventoryItemBase.h"

namespace SurvivalSample {

/// One place in the inventory: a pile of items of one name, the newest on top.
class InventorySlot {
public:
    explicit InventorySlot(int id) : mId(id) {}

    int Id() const { return mId; }
    int Count() const { return static_cast<int>(mItemStack.size()); }
    bool IsEmpty() const { return mItemStack.empty(); }
    /// The top item, or none.
    Ref<InventoryItemBase> FirstItem() const { return IsEmpty() ? nullptr : mItemStack.back(); }

    void AddItem(InventoryItemBase& item);
    /// Whether the top item has the name of `item`.
    bool IsStackable(const InventoryItemBase& item) const;
    /// Takes out that very item, wherever it lies in the pile; false if the slot does not hold it.
    bool Remove(const InventoryItemBase& item);

private:
    std::vector<Ref<InventoryItemBase>> mItemStack;  ///< Bottom first.
    int mId;
};

}  // namespace SurvivalSample
