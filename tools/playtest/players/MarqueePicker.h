#pragma once

#include "playtest/ScriptedPlayer.h"

namespace Tarvo::Playtest {

/// Taps the poses in order; to lose, it insists on the decoy. Level 1 cannot be lost, so there it plays on to level 2.
class MarqueePicker final : public ScriptedPlayer {
private:
    Routine Play() override;
    Verdict Judge(const Attempt& attempt) override;
};

}  // namespace Tarvo::Playtest
