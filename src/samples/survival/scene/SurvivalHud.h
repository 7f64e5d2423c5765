#pragma once

#include "samples/survival/HUD.h"

namespace SurvivalSample {

/// The canvas with the bars, the message panel and the nine slots, whose keys are 1 to 9.
HUD& AddHud(Inventory& inventory);

}  // namespace SurvivalSample
