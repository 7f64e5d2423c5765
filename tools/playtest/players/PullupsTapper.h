#pragma once

#include "playtest/ScriptedPlayer.h"

namespace Tarvo::Playtest {

/// Taps in time with either timing aid, as well as a person can. To lose, it taps far too late.
class PullupsTapper final : public ScriptedPlayer {
private:
    Routine Play() override;
    Verdict Judge(const Attempt& attempt) override;

    Routine TapNextPoint();
    Routine TapNextSwing();
    /// Taps about that many seconds from now.
    Routine TapIn(float seconds);
};

}  // namespace Tarvo::Playtest
