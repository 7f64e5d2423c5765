/*
 * Drops an item into the world when its drag ends outside the panel. The item is fetched before
 * RemoveItem, because the HUD's listener then replaces handler->Item.
 */
#include "samples/survival/ItemDropHandler.h"

#include "engine/ui/Widget.h"
#include "samples/survival/ItemDragHandler.h"

namespace SurvivalSample {

void ItemDropHandler::OnDrop(const PointerEvent& event) {
    if (Owner().Get<Widget>()->Contains(event.position) || !event.dragged) return;
    const Ref<ItemDragHandler> handler = event.dragged->Get<ItemDragHandler>();
    if (!handler || !handler->Item) return;
    InventoryItemBase& item = *handler->Item;
    Inventory->RemoveItem(item);
    item.OnDrop();
}

}  // namespace SurvivalSample
