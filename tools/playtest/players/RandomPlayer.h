#pragma once

#include "playtest/ScriptedPlayer.h"

namespace Tarvo::Playtest {

/// Mashes the screen, the buttons and the keys of any entry, and is content with any outcome.
class RandomPlayer final : public ScriptedPlayer {
    Routine Play() override;
    Routine LeaveResultScreen() override { return Play(); }
    Verdict Judge(const Attempt&) override { return Verdict::AsMeant; }

    Routine Mash();
    Routine Scribble();
    Routine TapSomeButton();
    Routine TwoFingers();
    void ToggleSomeKey();
    Vec2 Anywhere();
};

}  // namespace Tarvo::Playtest
