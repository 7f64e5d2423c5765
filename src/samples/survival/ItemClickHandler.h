#pragma once

#include "engine/input/Key.h"
#include "engine/ui/Button.h"
#include "samples/survival/Inventory.h"

namespace SurvivalSample {

/// On a slot button: a click, or the slot's key, uses the item shown in the slot.
class ItemClickHandler final : public Component {
public:
    Ref<SurvivalSample::Inventory> _Inventory;
    Tarvo::Key _Key = Tarvo::Key::Digit1;

    Ref<InventoryItemBase> AttachedItem() const;
    void OnItemClicked();

    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<Button> _button;
};

}  // namespace SurvivalSample
