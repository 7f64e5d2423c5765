#pragma once

#include "playtest/ScriptedPlayer.h"

namespace Tarvo::Playtest {

/// Plays Shield: walks round the spikes, faces arrows and throws at what is in reach. To lose it walks into the spikes.
class ShieldBearer final : public ScriptedPlayer {
private:
    Routine Play() override;

    /// Holds the stick toward a direction of the world, this many pixels out, for as long as a decision lasts.
    Routine Push(Vec3 direction, float pixels);
};

}  // namespace Tarvo::Playtest
