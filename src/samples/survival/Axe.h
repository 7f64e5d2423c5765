#pragma once

#include "samples/survival/InventoryItemBase.h"

namespace SurvivalSample {

/// Held in the hand: the sample's weapon.
class Axe final : public InventoryItemBase {};

}  // namespace SurvivalSample
