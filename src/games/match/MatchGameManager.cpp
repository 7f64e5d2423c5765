/*
 * Takes a level's goal from the number of containers in its layout, and on a win twirls them and
 * fires confetti before the result is shown.
 */
#include "games/match/MatchGameManager.h"

#include "framework/TimeManager.h"

namespace Tarvo {

void MatchGameManager::GenerateLevel() {
    MiniGame::GenerateLevel();
    matchContainers = CurrentLayout().GetAllBelow<MatchGame::MatchContainer>();
    goal = Count(matchContainers);
}

Routine MatchGameManager::GameEndCO() {
    co_await Seconds(1);
    if (Won()) {
        for (const auto& container : matchContainers) Twirl(*container->Owner().Parent(), 359);
        co_await Seconds(1);
        PlayConfetti();
        // Real seconds, so that the time scale, reset only afterwards, cannot stretch this wait.
        co_await RealSeconds(2);
        TimeManager::ResetTimeScale();
    }
    ShowResult();
}

}  // namespace Tarvo
