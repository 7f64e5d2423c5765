/*
 * Keeps the score of a match between two players and runs the pause between points. The ball calls
 * Scored, which counts the point, ends the game at matchPoint and starts ScoredCO to hide the ball
 * and set up the loser's serve. GameEndCO plays the ending for both players.
 */
#include "games/pingpong/PingpongGameManager.h"

#include <fmt/format.h>

#include "framework/ui/InGameUI.h"
#include "games/pingpong/PingpongBall.h"

namespace Tarvo {

using PingpongGame::PingpongBall;
using PingpongGame::PingpongPlayer;

PingpongGameManager::PingpongGameManager()
    : Singleton({.startOn = StartOn::StartButton, .keepsScore = true, .restartKeyResetsTime = false}) {}

void PingpongGameManager::GameBegin() {
    MiniGame::GameBegin();
    InGameUI::Instance()._scoreText->Owner().SetActive(true);
    ShowPoints();
    for (const Ref<PingpongPlayer>& player : Players) player->GameBegin();
}

Routine PingpongGameManager::GameBeginCO() {
    co_await Seconds(0.3f);
    for (const Ref<PingpongPlayer>& player : Players) player->GameBegin();
}

void PingpongGameManager::Scored(int winner) {
    ++Players.at(winner)->score;
    // The phase must change before ScoredCO starts, since that routine checks it to decide whether
    // another serve follows.
    if (Players[kComputer]->score >= matchPoint) {
        GameManager::ChangePhase(GamePhase::FAILURE);
    } else if (Players[kHuman]->score >= matchPoint) {
        GameManager::ChangePhase(GamePhase::SUCCESS);
    }
    ShowPoints();
    StartRoutine(ScoredCO(winner));
}

void PingpongGameManager::ShowPoints() const {
    InGameUI::Instance().SetScore(fmt::format("{} : {}", Players[kHuman]->score, Players[kComputer]->score));
}

Routine PingpongGameManager::ScoredCO(int winner) {
    // The two players have indices 0 and 1, so 1 - winner is the other one.
    const Ref<PingpongPlayer> loser = Players[1 - winner];
    const Ref<PingpongBall> ball = PingpongBall::Instance();
    ball->Owner().SetActive(false);
    Players[winner]->Scored();
    loser->LoseScore();
    if (!GameManager::IsPhase(GamePhase::GAME)) co_return;

    co_await Seconds(1);
    ball->Owner().SetPosition(loser->shootPos->Position());
    // Clears the last shot's velocity, or the ball would drift off from the server's hand.
    ball->Reset();
    loser->Serve(Players[winner]->Owner().Position());
}

Routine PingpongGameManager::GameEndCO() {
    vcams.at(1)->SetEnabled(true);
    if (Won()) {
        PlayConfetti();
    } else {
        vcams[0]->follow = nullptr;
    }
    Players[kHuman]->GameEnd(Won());
    Players[kComputer]->GameEnd(!Won());
    co_await Seconds(1);
    ShowResult();
}

}  // namespace Tarvo
