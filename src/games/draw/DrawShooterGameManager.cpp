/*
 * Takes the game from drawing to duel to result. OnStart shows the sketch pad with the pen on,
 * GameBegin swaps in the town and sets the gunmen going, and GameEndCO stops them and shows the
 * result a second later.
 */
#include "games/draw/DrawShooterGameManager.h"

namespace Tarvo {

DrawShooterGameManager::DrawShooterGameManager() : Singleton({.startOn = StartOn::StartButton, .keepsScore = true}) {
    gravity = 5;
}

void DrawShooterGameManager::OnStart() {
    MiniGame::OnStart();
    DrawControl->SetEnabled(true);
    bg->SetActive(true);
    enviroments->SetActive(false);
}

void DrawShooterGameManager::GameBegin() {
    DrawControl->SetEnabled(false);
    enviroments->SetActive(true);
    bg->SetActive(false);
    SwitchCamera(kDuelView);
    MiniGame::GameBegin();
    // Comes last, so that the pen is off and the town is shown before the first gun turns.
    for (const auto& gunman : Players) gunman->GameBegin();
}

Routine DrawShooterGameManager::GameBeginCO() const {
    co_await Seconds(0.3f);
    for (const auto& gunman : Players) gunman->GameBegin();
}

Routine DrawShooterGameManager::GameEndCO() {
    SwitchCamera(kEndView);
    if (Won()) {
        PlayConfetti();
    } else {
        vcams.at(kDrawingView)->follow = nullptr;
    }
    for (const auto& gunman : Players) gunman->GameEnd();
    co_await Seconds(1);
    ShowResult();
}

}  // namespace Tarvo
