#pragma once

#include "engine/ui/PointerHandlers.h"
#include "samples/survival/InventoryItemBase.h"

namespace SurvivalSample {

/// On an item image in the inventory: it follows the pointer while dragged and goes back to its slot after.
class ItemDragHandler final : public Component, public DragHandler {
public:
    Ref<InventoryItemBase> Item;  ///< The item shown, or none.

    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
};

}  // namespace SurvivalSample
