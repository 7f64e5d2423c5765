#pragma once

#include "playtest/ScriptedPlayer.h"

namespace Tarvo::Playtest {

/// To win, draws a wall across the lines of fire and shoots as the gun passes the rival. To lose, draws in a far corner
/// and holds its fire. A duel has its luck, so one that ends the other way is fought again, twice at most.
class DrawPlayer final : public ScriptedPlayer {
private:
    Routine Play() override;
    Verdict Judge(const Attempt& attempt) override;

    Routine FireAtRival();

    int rematches_ = 0;
};

}  // namespace Tarvo::Playtest
