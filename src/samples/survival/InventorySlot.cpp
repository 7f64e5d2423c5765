#include "samples/survival/InventorySlot.h"

#include <algorithm>

namespace SurvivalSample {

void InventorySlot::AddItem(InventoryItemBase& item) {
    item.Slot = this;
    mItemStack.emplace_back(&item);
}

bool InventorySlot::IsStackable(const InventoryItemBase& item) const {
    const Ref<InventoryItemBase> top = FirstItem();
    return top && top->Name == item.Name;
}

bool InventorySlot::Remove(const InventoryItemBase& item) {
    // By identity, not by name: taking the top item of that name would leave the dropped or eaten one listed.
    const auto held =
        std::ranges::find_if(mItemStack, [&item](const Ref<InventoryItemBase>& each) { return each.Get() == &item; });
    if (held == mItemStack.end()) return false;
    mItemStack.erase(held);
    return true;
}

}  // namespace SurvivalSample
