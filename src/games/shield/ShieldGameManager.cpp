/*
 * Rebuilds the walkable area after each level is generated, and plays out the ending.
 */
#include "games/shield/ShieldGameManager.h"

namespace Tarvo {

void ShieldGameManager::GenerateLevel() {
    MiniGame::GenerateLevel();
    walkArea->Rebuild();
}

Routine ShieldGameManager::GameEndCO() {
    if (Won()) {
        PlayConfetti();
        vcams.at(1)->SetEnabled(true);
    } else {
        vcams.at(0)->follow = nullptr;
    }
    co_await Seconds(1);
    ShowResult(GameManager::Score());
    // Only after the result has read it.
    GameManager::SetScore(0);
}

}  // namespace Tarvo
