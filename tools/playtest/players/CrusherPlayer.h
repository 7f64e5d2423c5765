#pragma once

#include "playtest/ScriptedPlayer.h"

namespace Tarvo::Playtest {

/// Wins by stroke after stroke at whatever still stands, buying nothing. Loses by waving the arm at the sky.
class CrusherPlayer final : public ScriptedPlayer {
private:
    Routine Play() override;
    /// A lost attempt starts over by itself.
    Routine LeaveResultScreen() override;
};

}  // namespace Tarvo::Playtest
