#pragma once

#include "engine/ui/PointerHandlers.h"
#include "samples/survival/Inventory.h"

namespace SurvivalSample {

/// On the inventory panel, which also hears of the drags that end outside it: those items leave the inventory and land
/// in the world under the pointer.
class ItemDropHandler final : public Component, public DropHandler {
public:
    Ref<SurvivalSample::Inventory> Inventory;

    void OnDrop(const PointerEvent& event) override;
};

}  // namespace SurvivalSample
