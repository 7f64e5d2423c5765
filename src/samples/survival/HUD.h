#pragma once

#include <string_view>

#include "samples/survival/Inventory.h"

namespace SurvivalSample {

/// The sample's canvas. Its child "InventoryPanel" holds the nine slot views in slot order; in each, child 0 is the
/// slot button, whose child 0 is the item image "ItemImage" and child 1 the count label.
class HUD final : public Component {
public:
    Ref<SurvivalSample::Inventory> Inventory;
    /// Has a child "Text" with the label.
    Ref<Object> MessagePanel;

    bool IsMessagePanelOpened() const { return mIsMessagePanelOpened; }
    void OpenMessagePanel(const InteractableItemBase& item) { OpenMessagePanel(item.InteractText); }
    void OpenMessagePanel(std::string_view text);
    void CloseMessagePanel();

    void OnStart() override;

private:
    void OnItemAdded(InventoryItemBase& item);
    void OnItemRemoved(const InventoryItemBase& item);
    /// The slot button of slot `id`.
    Object& SlotButton(int id) const;

    bool mIsMessagePanelOpened = false;
};

}  // namespace SurvivalSample
