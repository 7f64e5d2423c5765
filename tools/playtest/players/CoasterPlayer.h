#pragma once

#include "playtest/ScriptedPlayer.h"

namespace Tarvo::Playtest {

/// Rolls toward loose carts and between spikes, and into the gate once its track has no carts left. To lose, it rolls
/// into the spikes and away from the carts.
class CoasterPlayer final : public ScriptedPlayer {
private:
    Routine Play() override;

    float ChooseRoll() const;
};

}  // namespace Tarvo::Playtest
