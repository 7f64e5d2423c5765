/*
 * Sets a random sky, counts the level's apples as the goal, shows the score against it and plays
 * the ending.
 */
#include "games/snake/SnakeGameManager.h"

#include "engine/core/Random.h"
#include "engine/render/Environment.h"
#include "engine/tweens/Tween.h"
#include "framework/TimeManager.h"
#include "framework/ui/InGameUI.h"
#include "games/snake/Apple.h"

namespace Tarvo {

void SnakeGameManager::OnStart() {
    MiniGame::OnStart();
    Environment::Current().sky = Random().Pick(skyGradients);
}

void SnakeGameManager::GenerateLevel() {
    MiniGame::GenerateLevel();
    // Counted after the base class has generated the level, and before the display that shows the
    // goal.
    goal = Count(CurrentLayout().GetAllBelow<SnakeGame::Apple>());
    UpdateScore();
}

void SnakeGameManager::UpdateScore() const {
    const InGameUI& hud = InGameUI::Instance();
    hud.SetScore(fmt::format("{}/{}", score, goal));
    Tween::PunchScale(hud._scoreText->Owner(), kOne, 0.5f);
}

Routine SnakeGameManager::GameEndCO() {
    // A loss shows its result after 1.5 seconds, a win after 3, with confetti halfway.
    co_await RealSeconds(1.5f);
    if (Won()) {
        PlayConfetti();
        co_await RealSeconds(1.5f);
        TimeManager::ResetTimeScale();
    }
    ShowResult();
}

}  // namespace Tarvo
