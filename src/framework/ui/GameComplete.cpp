/*
 * Shows the outcome with its reward, and pays when the player continues. Show makes a first offer
 * from currentCoin; while the power bar is active, OnFrame replaces it with the needle's reward.
 * Offer keeps the label and `coin` in step, and ContinueCO later pays `coin` and reloads the
 * scene.
 */
#include "framework/ui/GameComplete.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/BigNumberExpress.h"
#include "framework/GameManager.h"
#include "framework/ui/InGameUI.h"
#include "framework/ui/PowerBar.h"

namespace Tarvo {
namespace {

constexpr int kRanksPerWin = 35;
constexpr int kBestRank = 50;

bool Failed() {
    return GameManager::IsPhase(GamePhase::FAILURE);
}

}  // namespace

int GameComplete::RewardAt(float angle) {
    // The first band that holds the angle wins, so the bands must ascend: -7 is past 5 but within
    // 8 and earns 50. The infinite last band guarantees a match, and the negated test lets even
    // NaN match.
    const auto holds = [angle](const RewardBand& band) { return !(std::abs(angle) > band.upToDegrees); };
    return std::ranges::find_if(kRewardBands, holds)->coins;
}

void GameComplete::Show() {
    Owner().SetActive(true);
    Log::Debug("{}", PhaseName(GameManager::CurrentPhase()));
    winPanel->SetActive(!Failed());
    losePanel->SetActive(Failed());
    PowerBar::Instance().Owner().SetActive(!Failed());

    if (_score) _score->SetText(std::to_string(ToInt(GameManager::Score())));
    if (_best) _best->SetText(fmt::format("Best: {}", GameManager::HighScore()));
    Log::Debug("{}", GameManager::currentCoin());
    // After a win this stands only until the next OnFrame; after a failure the bar is off and it
    // stays.
    Offer(GameManager::currentCoin());
}

void GameComplete::OnFrame() {
    const PowerBar& needle = PowerBar::Instance();
    if (needle.Owner().IsActiveInScene()) Offer(static_cast<float>(RewardAt(needle.angle)));
}

void GameComplete::Offer(float reward) {
    const int bonus = GameManager::bonus();
    // A reward of 50 with a bonus of 2 sets `coin` to 100, while the label shows the 50 and "x2"
    // separately.
    coin = ToInt(reward * static_cast<float>(bonus));
    const std::string amount = BigNumberExpress::NumberToExpression(ToInt(reward));
    _rewardText->SetText(bonus >= 2 ? fmt::format("{} x{}", amount, bonus) : amount);
}

void GameComplete::ContinueClick() {
    // The flag is set in the same step as it is tested, so a second click cannot raise the level
    // or pay again.
    if (std::exchange(isContinueClicked_, true)) return;
    PowerBar::Instance().SetEnabled(false);
    if (!Failed()) {
        GameManager::RaiseLevel();
        if (_coinsAnimation) {
            _coinsAnimation->SetActive(true);
        } else {
            InGameUI::Instance().ShowCoinsAnimation();
        }
    }
    StartRoutine(ContinueCO());
}

Routine GameComplete::ContinueCO() const {
    co_await Seconds(1);
    GameManager::AddCoins(static_cast<float>(coin));
    co_await Seconds(0.1f);
    if (GameManager::IsPhase(GamePhase::SUCCESS) && leaderBoardUI) {
        leaderBoardUI->Owner().SetActive(true);
        co_await Seconds(5);
        // The rank falls by 35 but not below 50: 100 becomes 65, and 80 becomes 50. It is stored
        // after the board's five seconds.
        GameManager::SetRank(std::max(SaturatingAdd(GameManager::Rank(), -kRanksPerWin), kBestRank));
    }
    Scene::Reload();
}

}  // namespace Tarvo
