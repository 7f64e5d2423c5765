#pragma once

#include "playtest/ScriptedPlayer.h"

namespace Tarvo::Playtest {

/// Carries each object up the aisle to its container; to lose, to another's.
class MatchPlayer final : public ScriptedPlayer {
private:
    Routine Play() override;
    Routine Carry(Vec3 from, Vec3 to);
};

}  // namespace Tarvo::Playtest
