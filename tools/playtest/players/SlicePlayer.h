#pragma once

#include "playtest/ScriptedPlayer.h"

namespace Tarvo::Playtest {

/// Swipes through the lowest fruit that is still hanging or stuck, watches it fall, and goes on to the next.
class SlicePlayer final : public ScriptedPlayer {
private:
    Routine Play() override;
    float Patience() const override { return 60; }
};

}  // namespace Tarvo::Playtest
