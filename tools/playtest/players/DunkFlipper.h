#pragma once

#include "playtest/ScriptedPlayer.h"

namespace Tarvo::Playtest {

/// Knows how a full flip flies, watches what moves, and flips when the flight would end well. To lose, it flips when
/// a moving hoop is out of reach or a balloon is in the way, and again whenever a balloon sends the ragdoll back onto
/// the bat. Where nothing stops a full flip from scoring, as on a still hoop, the level cannot be lost by a person:
/// there it wins and plays on to the next.
class DunkFlipper final : public ScriptedPlayer {
private:
    Routine Play() override;
    Verdict Judge(const Attempt& attempt) override;

    /// A person's hold, after `delay` seconds.
    Routine Flip(float delay);
    Routine Miss();
    /// Returns once the ragdoll has lain still on the bat for a moment, and the player has seen it.
    Routine SettleOnFlipper();

    bool unlosable_ = false;  ///< In this scene.
};

}  // namespace Tarvo::Playtest
