#pragma once

#include "games/hero/ZorEnemy.h"
#include "playtest/ScriptedPlayer.h"

namespace Tarvo::Playtest {

/// Every game of Hero ends in failure, so winning means outlasting two bosses and several picks first. To lose, it
/// stands still.
class HeroPlayer final : public ScriptedPlayer {
private:
    Routine Play() override;
    Verdict Judge(const Attempt& attempt) override;
    float Patience() const override { return 600; }

    Routine Pick();
    /// Looks round, and then steers for as long as it takes a person to look again.
    Routine Run();
    void CountBosses();

    int bossesBeaten_ = 0;
    Ref<HeroGame::ZorEnemy> boss_;
    bool watching_ = false;
    Vec3 heading_;
};

}  // namespace Tarvo::Playtest
