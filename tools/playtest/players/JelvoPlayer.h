#pragma once

#include "playtest/ScriptedPlayer.h"

namespace Tarvo::Playtest {

/// Spends its coins on speed and power, then keeps firing while it stays under the blobs and out of their way.
class JelvoPlayer final : public ScriptedPlayer {
private:
    Routine Play() override;
    Routine Shop();
    /// Drags the cannon toward this x for a while.
    Routine Steer(float x, float seconds);
};

}  // namespace Tarvo::Playtest
