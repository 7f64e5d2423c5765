#pragma once

#include "samples/survival/InventoryItemBase.h"

namespace SurvivalSample {

/// Carried in the hand, for doors that ask whether the player carries it.
class Key final : public InventoryItemBase {};

}  // namespace SurvivalSample
