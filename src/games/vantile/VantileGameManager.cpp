/*
 * Sets the goal from the layout's children and paces the end of an attempt.
 */
#include "games/vantile/VantileGameManager.h"

#include "framework/TimeManager.h"

namespace Tarvo {

void VantileGameManager::GenerateLevel() {
    // Must come first, since the count below reads the current layout.
    MiniGame::GenerateLevel();
    goal = CurrentLayout().ChildCount();
}

Routine VantileGameManager::GameEndCO() {
    co_await Seconds(1);
    if (Won()) {
        co_await Seconds(1);
        PlayConfetti();
        co_await RealSeconds(2);
        TimeManager::ResetTimeScale();
    }
    ShowResult();
}

}  // namespace Tarvo
