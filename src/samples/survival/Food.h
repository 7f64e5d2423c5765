#pragma once

#include "samples/survival/InventoryItemBase.h"

namespace SurvivalSample {

/// Eaten at once: feeds the player and is gone.
class Food final : public InventoryItemBase {
public:
    int FoodPoints = 20;

    void OnUse() override;
};

}  // namespace SurvivalSample
