#pragma once

#include "playtest/ScriptedPlayer.h"

namespace Tarvo::Playtest {

/// Watches each ball come and taps ahead of it, on its side of the screen. To lose, it swings far too late.
class PingpongRallier final : public ScriptedPlayer {
private:
    Routine Play() override;
    Routine Return();
};

}  // namespace Tarvo::Playtest
