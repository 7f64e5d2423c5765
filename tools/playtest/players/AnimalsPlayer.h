#pragma once

#include "playtest/ScriptedPlayer.h"

namespace Tarvo::Playtest {

/// Steers for each stray and for the nearest gap between hurdles; to lose, past the strays and into the hurdles.
class AnimalsPlayer final : public ScriptedPlayer {
private:
    Routine Play() override;
    Verdict Judge(const Attempt& attempt) override;

    float ChooseLane(Vec3 leader) const;
};

}  // namespace Tarvo::Playtest
