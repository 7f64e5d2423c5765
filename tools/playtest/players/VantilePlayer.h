#pragma once

#include "playtest/ScriptedPlayer.h"

namespace Tarvo::Playtest {

/// Taps the free cubes that it can see, and turns the block when it sees none.
class VantilePlayer final : public ScriptedPlayer {
private:
    Routine Play() override;

    /// Drags until the cube's arrow points at the player, which shows the face that its clear way leaves open.
    Routine TurnToFace(Ref<Object> cube);
};

}  // namespace Tarvo::Playtest
