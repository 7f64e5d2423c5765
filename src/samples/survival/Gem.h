#pragma once

#include "samples/survival/InventoryItemBase.h"

namespace SurvivalSample {

/// A treasure that is carried in the hand.
class Gem final : public InventoryItemBase {};

}  // namespace SurvivalSample
