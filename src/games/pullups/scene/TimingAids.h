#pragma once

#include "art/panels/Panels.h"
#include "games/pullups/CrossButtons.h"

namespace PullupsGame {

/// Four buttons in a cross at the foot of the HUD, with the pool that their sparkles come from.
CrossButtons& AddTarget(InGameUI& hud);
/// Lends the result screen's needle to the duel, with a face and a place of its own until that is over.
PowerBar& BorrowNeedle(const Art::Panels& panels);

}  // namespace PullupsGame
