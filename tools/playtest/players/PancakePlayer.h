#pragma once

#include "playtest/ScriptedPlayer.h"

namespace Tarvo::Playtest {

/// Every game of Pancake ends in failure, so winning means a tall stack first.
class PancakePlayer final : public ScriptedPlayer {
private:
    Routine Play() override;
    Verdict Judge(const Attempt& attempt) override;

    /// Taps as the sliding piece passes over the place that `aim` gives.
    Routine DropAt(float (*aim)());
};

}  // namespace Tarvo::Playtest
