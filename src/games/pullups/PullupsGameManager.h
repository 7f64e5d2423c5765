#pragma once

#include "framework/MiniGame.h"
#include "games/pullups/PullupsOpponent.h"
#include "games/pullups/PullupsPlayer.h"

namespace Tarvo {

/// A duel on the bar: whoever has more pull-ups when time runs out wins, and a draw is lost. The score is the seconds
/// that are left. Camera 0 shows the play and camera 1 the end.
class PullupsGameManager final : public Singleton<PullupsGameManager, MiniGame> {
public:
    Ref<PullupsGame::PullupsPlayer> PullupsPlayer;
    Ref<PullupsGame::PullupsOpponent> PullupsOpponent;
    float countDown = 30;

    PullupsGameManager();

    void OnFrame() override;

private:
    void GenerateLevel() override { StartRoutine(GenerateLevelCO()); }
    Routine GenerateLevelCO() const;
    void GameBegin() override;
    Routine GameBeginCO() const;
    Routine GameEndCO() override;
};

}  // namespace Tarvo
