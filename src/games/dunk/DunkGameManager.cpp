#include "games/dunk/DunkGameManager.h"

#include "engine/core/Random.h"
#include "engine/render/Environment.h"
#include "framework/TimeManager.h"
#include "framework/ui/InGameUI.h"

namespace Tarvo {

void DunkGameManager::GenerateLevel() {
    MiniGame::GenerateLevel();
    SeedRandom(static_cast<std::uint64_t>(GameManager::CurrentLevel()));
    Environment::Current().sky = Random().Pick(gradients);
}

Routine DunkGameManager::GameEndCO() {
    InGameUI::Instance().SetScore("");
    co_await Seconds(1);
    if (Won()) {
        PlayConfetti();
        co_await RealSeconds(2);
        TimeManager::ResetTimeScale();
    }
    ShowResult();
}

}  // namespace Tarvo
