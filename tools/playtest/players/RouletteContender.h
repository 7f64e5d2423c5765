#pragma once

#include "playtest/ScriptedPlayer.h"

namespace Tarvo::Playtest {

/// Plays whole matches. Chance has a hand in each, so it plays on until one ends as it meant.
class RouletteContender final : public ScriptedPlayer {
public:
    /// In all its attempts.
    int MatchesPlayed() const { return matchesPlayed_; }

private:
    Routine Play() override;
    Verdict Judge(const Attempt& attempt) override;
    float Patience() const override { return 900; }

    Routine Weave();
    Routine Snipe();

    int matchesPlayed_ = 0, matchesBeforeAttempt_ = 0;
};

}  // namespace Tarvo::Playtest
