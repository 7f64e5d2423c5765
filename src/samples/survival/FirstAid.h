#pragma once

#include "samples/survival/InventoryItemBase.h"

namespace SurvivalSample {

/// Used up at once: heals the player and is gone.
class FirstAid final : public InventoryItemBase {
public:
    int HealthPoints = 20;

    void OnUse() override;
};

}  // namespace SurvivalSample
