/*
 * Mirrors the inventory in the slot buttons and shows the message panel. OnStart subscribes to the
 * inventory's events; these arrive after a slot has changed, so the handlers read the new count
 * and top item straight from item.Slot.
 */
#include "samples/survival/HUD.h"

#include "engine/ui/Icon.h"
#include "engine/ui/Label.h"
#include "samples/survival/ItemDragHandler.h"

namespace SurvivalSample {
namespace {

// A single item shows no number: 1 gives an empty label, 2 gives "2".
void ShowCount(Object& button, int count) {
    button.Child(1).Get<Label>()->SetText(count >= 2 ? std::to_string(count) : "");
}

}  // namespace

void HUD::OpenMessagePanel(std::string_view text) {
    MessagePanel->Find("Text")->Get<Label>()->SetText(text);
    MessagePanel->SetActive(true);
    mIsMessagePanelOpened = true;
}

void HUD::CloseMessagePanel() {
    MessagePanel->SetActive(false);
    mIsMessagePanelOpened = false;
}

void HUD::OnStart() {
    Inventory->ItemAdded.push_back({this, [this](auto&, const InventoryEventArgs& e) { OnItemAdded(*e.Item); }});
    Inventory->ItemRemoved.push_back({this, [this](auto&, const InventoryEventArgs& e) { OnItemRemoved(*e.Item); }});
}

Object& HUD::SlotButton(int id) const {
    return Owner().Find("InventoryPanel")->Child(id).Child(0);
}

void HUD::OnItemAdded(InventoryItemBase& item) {
    Object& button = SlotButton(item.Slot->Id());
    Object& image = button.Child(0);
    image.SetActive(true);
    image.Get<Icon>()->SetEmoji(item.Image);
    ShowCount(button, item.Slot->Count());
    image.Get<ItemDragHandler>()->Item = &item;
}

void HUD::OnItemRemoved(const InventoryItemBase& item) {
    Object& button = SlotButton(item.Slot->Id());
    Object& image = button.Child(0);
    // The next item down the pile becomes the one to drag or click; after the last one FirstItem
    // is null and the image is hidden.
    image.Get<ItemDragHandler>()->Item = item.Slot->FirstItem();
    ShowCount(button, item.Slot->Count());
    if (item.Slot->IsEmpty()) {
        image.Get<Icon>()->SetEmoji("");
        image.SetActive(false);
    }
}

}  // namespace SurvivalSample
