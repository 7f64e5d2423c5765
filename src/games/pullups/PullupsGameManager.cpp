/*
 * Counts the duel's clock down, and at zero compares the two scores and sets the phase to success
 * or failure. Before that, GenerateLevelCO turns the opponent into the matchmaking screen's rival
 * and GameBeginCO starts both athletes; afterwards GameEndCO stops them and shows the result.
 */
#include "games/pullups/PullupsGameManager.h"

#include "framework/ui/InGameUI.h"
#include "games/pullups/MatchedRival.h"

namespace Tarvo {

PullupsGameManager::PullupsGameManager()
    : Singleton({.startOn = StartOn::StartButton, .keepsScore = true, .restartKeyResetsTime = false}) {}

Routine PullupsGameManager::GenerateLevelCO() const {
    // By then the rival has drawn a name and an outfit of its own.
    co_await Seconds(0.01f);
    const auto& matched = Service<PullupsGame::MatchedRival>();
    // Empty if that screen has not run; the opponent then keeps the look and name it drew itself.
    if (!matched.outfit) co_return;

    PullupsGame::RandomCloth& cloth = *PullupsOpponent->RandomCloth;
    // The choice can change before the old outfit is off, because Undress(true) hides whole lists.
    // Dress alone would leave both outfits showing.
    cloth.chosen = *matched.outfit;
    cloth.Undress(true);
    cloth.Dress();
    PullupsOpponent->SetName(matched.opponentName);
}

void PullupsGameManager::GameBegin() {
    MiniGame::GameBegin();
    InGameUI::Instance()._scoreText->Owner().SetActive(true);
    StartRoutine(GameBeginCO());
}

Routine PullupsGameManager::GameBeginCO() const {
    co_await Seconds(0.3f);
    PullupsOpponent->GameBegin();
    PullupsPlayer->GameBegin();
}

void PullupsGameManager::OnFrame() {
    MiniGame::OnFrame();
    if (!GameManager::IsPhase(GamePhase::GAME)) return;
    // The clamp is what lets the test below compare with exactly zero.
    countDown = std::max(countDown - Time::Delta(), 0.0f);
    if (countDown == 0) {
        const bool ahead = PullupsPlayer->score > PullupsOpponent->score;
        GameManager::ChangePhase(ahead ? GamePhase::SUCCESS : GamePhase::FAILURE);
    }
    GameManager::SetScore(countDown);
}

Routine PullupsGameManager::GameEndCO() {
    vcams.at(1)->SetEnabled(true);
    if (Won()) {
        PlayConfetti();
    } else {
        vcams.at(0)->follow = nullptr;
    }
    InGameUI::Instance()._scoreText->Owner().SetActive(false);
    PullupsPlayer->GameEnd();
    PullupsOpponent->GameEnd();
    co_await Seconds(1);

    ShowResult();
    GameManager::SetScore(0);
}

}  // namespace Tarvo
