/*
 * Lays out the arrows, hands out end slots and stages the final battle. The phase END_SHOT starts
 * EndShotCO, which switches the camera, waits, pairs the two sides and only then sets the fighters
 * going.
 */
#include "games/plant/PlantGameManager.h"

#include "framework/TimeManager.h"
#include "framework/ui/GameComplete.h"
#include "framework/ui/InGameUI.h"
#include "framework/ui/ProgressBar.h"
#include "games/plant/PlantEnemy.h"
#include "games/plant/PlantFighter.h"
#include "games/plant/PlantPlayer.h"

namespace Tarvo {
namespace {

constexpr float kArrowSpacing = 4;
constexpr int kBattleCamera = 1;

}  // namespace

Vec3 PlantGameManager::GetEndPos() {
    // With three poses, successive calls use the indices 0, 1, 2, 2. At least one pose is needed,
    // as at() throws on an empty list.
    posIndex_ = std::min(posIndex_ + 1, Count(poses));
    return poses.at(posIndex_ - 1)->Position();
}

void PlantGameManager::GenerateLevel() {
    for (int i = 0; i < arrowCount; ++i) {
        arrowPrefab->Spawn(levelHolder).SetPosition(kForward * (kArrowSpacing * static_cast<float>(i)));
    }
    MiniGame::GenerateLevel();
}

void PlantGameManager::OnGamePhaseChanged(GamePhase oldPhase, GamePhase newPhase) {
    MiniGame::OnGamePhaseChanged(oldPhase, newPhase);
    if (newPhase == GamePhase::MAIN_MENU) GameComplete::Instance().Hide();
    if (newPhase == GamePhase::END_SHOT) StartRoutine(EndShotCO());
}

void PlantGameManager::GameBegin() {
    MiniGame::GameBegin();
    ProgressBar::UpdateLevelValue(kTrackLength);
}

Routine PlantGameManager::EndShotCO() {
    SwitchCamera(kBattleCamera);
    co_await RealSeconds(1);
    // Fighters that enlist during the wait above are still paired. Pairing comes first so that
    // shooters have a target when Battle starts them.
    PairOff();
    PlantPlayer::Instance().Battle();
}

/// Spare enemies all go for the first fighter; spare fighters get no target.
void PlantGameManager::PairOff() const {
    const std::vector<Ref<PlantFighter>>& fighters = PlantPlayer::Instance().fighters;
    for (int i = 0; i < Count(enemies); ++i) {
        // With 5 enemies and 3 fighters, enemies 3 and 4 go for fighter 0, whose own target ends
        // up as enemy 4, the last one assigned.
        const Ref<PlantFighter> fighter = fighters.at(i < Count(fighters) ? i : 0);
        enemies[i]->target = fighter;
        fighter->target = enemies[i];
        enemies[i]->StartBattle();
    }
}

Routine PlantGameManager::GameEndCO() {
    InGameUI::Instance().SetScore("");
    if (Won()) InGameUI::Instance().SetHint("");
    co_await Seconds(1);
    if (Won()) {
        PlayConfetti();
        TimeManager::ResetTimeScale();
    }
    ShowResult();
}

}  // namespace Tarvo
