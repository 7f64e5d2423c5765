/*
 * Holds the steps that scripted players share: claiming earnings, getting past the start screen,
 * leaving the result screen and judging the outcome. The routines look at the buttons on show,
 * wait as a person would, and act through the finger.
 */
#include "playtest/ScriptedPlayer.h"

namespace Tarvo::Playtest {
namespace {

constexpr float kLookAtStart = 1.1f;
constexpr float kLookAtPopup = 0.6f;
constexpr float kLookAtResult = 1.5f;
constexpr Vec2 kThumbRest{0.5f, 0.35f};  ///< As a share of the screen.

}  // namespace

Routine ScriptedPlayer::EnterScene() {
    co_await NextFrame();
    co_await ClaimOfflineEarnings();
    co_await Play();
}

Routine ScriptedPlayer::ClaimOfflineEarnings() {
    // While the button is shown but cannot be pressed yet, this goes round for another look.
    while (IsButtonShown("Claim")) {
        co_await RealSeconds(kLookAtPopup);
        if (ButtonToPress("Claim")) co_await finger.TapButton("Claim");
    }
}

Routine ScriptedPlayer::StartGame() {
    return StartGame(Screen::Size() * kThumbRest);
}

Routine ScriptedPlayer::StartGame(Vec2 tapAt) {
    if (GameManager::CurrentPhase() != GamePhase::MAIN_MENU) co_return;
    co_await RealSeconds(kLookAtStart);
    // Claimed again, because the popup may have come up during the look, after EnterScene's own
    // claim.
    co_await ClaimOfflineEarnings();
    if (IsButtonShown("Start")) {
        co_await finger.TapButton("Start");
    } else {
        co_await finger.Tap(tapAt);
    }
}

Routine ScriptedPlayer::LeaveResultScreen() {
    do {
        co_await RealSeconds(kLookAtResult);
    } while (!ButtonToPress("Continue"));
    co_await finger.TapButton("Continue");
}

Verdict ScriptedPlayer::Judge(const Attempt& attempt) {
    return AsMeantIf(attempt.outcome == PhaseName(WantsToWin() ? GamePhase::SUCCESS : GamePhase::FAILURE));
}

}  // namespace Tarvo::Playtest
