#pragma once

#include "playtest/ScriptedPlayer.h"

namespace Tarvo::Playtest {

/// Knows how a full flip flies, watches what moves, and flips when the flight would end well; to lose, when it would
/// not. Where nothing moves and every flip is good, the loser takes the win and tries the next level.
class DunkFlipper final : public ScriptedPlayer {
private:
    Routine Play() override;
    Verdict Judge(const Attempt& attempt) override;

    bool foundBadMoment_ = false;
};

}  // namespace Tarvo::Playtest
