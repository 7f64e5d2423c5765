#include "samples/survival/ItemClickHandler.h"

#include "engine/input/Input.h"
#include "samples/survival/ItemDragHandler.h"

namespace SurvivalSample {

void ItemClickHandler::OnCreate() {
    _button = Owner().Get<Button>();
}

void ItemClickHandler::OnFrame() {
    // The button sinks while its key is held, as it does under a finger.
    if (Keys::Pressed(_Key)) {
        _button->heldDown = true;
        _button->Click();
    }
    if (Keys::Released(_Key)) _button->heldDown = false;
}

Ref<InventoryItemBase> ItemClickHandler::AttachedItem() const {
    const Ref<Object> image = Owner().Find("ItemImage");
    return image ? image->Get<ItemDragHandler>()->Item : nullptr;
}

void ItemClickHandler::OnItemClicked() {
    if (const Ref<InventoryItemBase> item = AttachedItem()) _Inventory->UseItem(*item);
}

}  // namespace SurvivalSample
