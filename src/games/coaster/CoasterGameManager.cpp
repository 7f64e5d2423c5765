/*
 * Takes the goal and the head's track from the current layout, holds the train until play begins,
 * and lets a win show its confetti before the result.
 */
#include "games/coaster/CoasterGameManager.h"

#include "framework/TimeManager.h"

namespace Tarvo {

void CoasterGameManager::GenerateLevel() {
    MiniGame::GenerateLevel();
    goal = Count(CurrentLayout().GetAllBelow<Cart>());
    cartHead->SetPath(*CurrentLayout().GetBelow<Spindra>());
}

void CoasterGameManager::GameBegin() {
    coaster->SetEnabled(true);
    MiniGame::GameBegin();
}

Routine CoasterGameManager::GameEndCO() {
    if (Won()) {
        PlayConfetti();
        // Real time, so the time scale does not stretch the wait.
        co_await RealSeconds(1.5f);
        TimeManager::ResetTimeScale();
    }
    ShowResult();
}

}  // namespace Tarvo
