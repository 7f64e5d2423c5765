/*
 * Ties the hero's survival to the course of a game. The upgrade panel stays hidden until GameBegin
 * has the hero open the first pick, and the time survived stands in for a score, during play and
 * in the result. The pause itself is set and cleared by the hero's pick, not here.
 */
#include "games/hero/ZorGameManager.h"

#include "framework/ui/GameComplete.h"
#include "framework/ui/InGameUI.h"
#include "games/hero/ui/HeroUpgradeUI.h"
#include "games/hero/ui/UpgradesUI.h"

namespace Tarvo {
namespace {

constexpr float kCoinsToSeeShop = 100;

}  // namespace

ZorGameManager::ZorGameManager() : Singleton({.startOn = StartOn::PressOffUI, .frameRate = 30, .hasPlayClock = true}) {}

void ZorGameManager::DressScene() {
    HeroGame::UpgradesUI::Instance().Owner().SetActive(false);
}

void ZorGameManager::OnGamePhaseChanged(GamePhase oldPhase, GamePhase newPhase) {
    MiniGame::OnGamePhaseChanged(oldPhase, newPhase);
    // With fewer than 100 coins the menu hides the shop; GameBegin hides it whatever the sum.
    if (newPhase == GamePhase::MAIN_MENU && GameManager::Coins() < kCoinsToSeeShop) {
        HeroUpgradeUI::Instance().Owner().SetActive(false);
    }
}

void ZorGameManager::GameBegin() {
    MiniGame::GameBegin();
    InGameUI::Instance().SetScore(ClockText(timeAlive));
    HeroUpgradeUI::Instance().Owner().SetActive(false);
    hero->ShowUpgradesUI(true);
}

Routine ZorGameManager::GameEndCO() {
    InGameUI::Instance().SetScore("");
    co_await Seconds(1);
    ShowResult();
    timeAlive += Time::Delta();
    GameComplete::Instance()._score->SetText(ClockText(timeAlive));
}

}  // namespace Tarvo
