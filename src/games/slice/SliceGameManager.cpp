/*
 * Adds the slicing game's own start and end to MiniGame.
 */
#include "games/slice/SliceGameManager.h"

#include "engine/core/Random.h"
#include "framework/TimeManager.h"
#include "framework/ui/InGameUI.h"
#include "games/slice/WaterSpawner.h"

namespace Tarvo {

void SliceGameManager::GenerateLevel() {
    MiniGame::GenerateLevel();
    // With the level number as seed, a level draws the same random sequence each time.
    SeedRandom(static_cast<std::uint64_t>(GameManager::CurrentLevel()));
}

void SliceGameManager::GameBegin() {
    // Stops the fountain that plays until the game begins.
    SliceGame::WaterSpawner::Instance().dynamic = false;
    MiniGame::GameBegin();
}

Routine SliceGameManager::GameEndCO() {
    InGameUI::Instance()._scoreText->SetText("");
    co_await Seconds(1);
    if (Won()) {
        PlayConfetti();
        // Real time, so that a slowed time scale cannot stretch the wait.
        co_await RealSeconds(2);
        TimeManager::ResetTimeScale();
    }
    ShowResult();
}

}  // namespace Tarvo
