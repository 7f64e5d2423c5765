#pragma once

#include "playtest/ScriptedPlayer.h"

namespace Tarvo::Playtest {

/// Changes lanes for each parked car unless that would drag the column through a trap. To lose, it drives down the
/// middle, where there are only traps.
class GiantPlayer final : public ScriptedPlayer {
private:
    Routine Play() override;
};

}  // namespace Tarvo::Playtest
