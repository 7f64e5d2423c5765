/*
 * Runs an attempt from the menu to its end. GenerateLevel finds the structure's Connectivity,
 * which the head later reads to judge a win, and GameBegin readies the arm and closes the shop.
 * When the game ends, GameEndCO awaits either Celebrate or TryAgain.
 */
#include "games/crusher/CrushGameManager.h"

#include "framework/TimeManager.h"
#include "framework/ui/GameComplete.h"
#include "framework/ui/InGameUI.h"
#include "games/crusher/CrushUpgradeUI.h"
#include "games/crusher/Crusher.h"

namespace Tarvo {
namespace {

constexpr float kCoinsToSeeShop = 10;

}  // namespace

void CrushGameManager::GenerateLevel() {
    MiniGame::GenerateLevel();
    // The base call comes first, since the layout searched here is the current one.
    connectivity = CurrentLayout().GetBelow<Connectivity>();
}

void CrushGameManager::OnGamePhaseChanged(GamePhase oldPhase, GamePhase newPhase) {
    MiniGame::OnGamePhaseChanged(oldPhase, newPhase);
    if (newPhase != GamePhase::MAIN_MENU) return;
    if (GameManager::Coins() < kCoinsToSeeShop) CrushUpgradeUI::Instance().Owner().SetActive(false);
    GameComplete::Instance().Hide();
}

void CrushGameManager::GameBegin() {
    MiniGame::GameBegin();
    Crusher::Instance().InitializeArms();
    CrushUpgradeUI::Instance().Owner().SetActive(false);
}

Routine CrushGameManager::GameEndCO() {
    InGameUI::Instance().SetScore("");
    Routine ending = Won() ? Celebrate() : TryAgain();
    co_await std::move(ending);
}

Routine CrushGameManager::Celebrate() {
    // A win puts all three upgrades back to level 1; a loss leaves them as bought.
    Crusher::SetFuelLvl(1);
    Crusher::SetDamageLvl(1);
    Crusher::SetLengthLvl(1);
    connectivity->Collapse();
    InGameUI::Instance().SetHint("");
    co_await Seconds(2);
    PlayConfetti();
    co_await RealSeconds(2);
    TimeManager::ResetTimeScale();
    ShowResult();
}

Routine CrushGameManager::TryAgain() {
    // A failed attempt forfeits its current coins before the restart.
    GameManager::currentCoin() = 0;
    co_await Seconds(1);
    GameComplete::Instance().Show();
    co_await Seconds(1);
    Restart();
}

}  // namespace Tarvo
