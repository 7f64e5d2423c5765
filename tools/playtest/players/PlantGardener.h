#pragma once

#include "playtest/ScriptedPlayer.h"

namespace Tarvo::Playtest {

/// Steers for the pots and the water and round the traps; to lose, away from both and into the traps.
class PlantGardener final : public ScriptedPlayer {
private:
    Routine Play() override;

    float ChooseLane(Vec3 player) const;
};

}  // namespace Tarvo::Playtest
