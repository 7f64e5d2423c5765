#pragma once

#include "playtest/ScriptedPlayer.h"

namespace Tarvo::Playtest {

/// To win, draws a wall across the lines of fire and shoots as the gun passes the rival. To lose, draws in a far corner
/// and holds its fire. A duel has its luck, so once in a long while it loses one that it meant to win.
class DrawPlayer final : public ScriptedPlayer {
private:
    Routine Play() override;

    Routine FireAtRival();
};

}  // namespace Tarvo::Playtest
