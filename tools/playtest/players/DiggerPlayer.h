#pragma once

#include "playtest/ScriptedPlayer.h"

namespace Tarvo::Playtest {

/// Looks ahead four times a second, and picks the press or release that promises the most blocks and no bomb.
/// To lose, it makes for the bombs and digs as little as it can.
class DiggerPlayer final : public ScriptedPlayer {
private:
    Routine Play() override;
};

}  // namespace Tarvo::Playtest
