/*
 * Turns the state of two timing aids into a wait and then a tap. Play checks each frame which aid
 * is there, TapNextPoint and TapNextSwing work out the seconds left, and TapIn waits them out with
 * some human error and, when losing, a lag. Outside the duel scene Play ends at once.
 */
#include "playtest/players/PullupsTapper.h"

#include "games/pullups/LoadingUI.h"
#include "games/pullups/PullupsPlayer.h"

namespace Tarvo::Playtest {
namespace {

using PullupsGame::PullupsPlayer;

constexpr float kTimingError = 0.06f;  // Seconds either way.
constexpr float kSloppyLag = 0.65f;
/// Between the taps of a burst, on top of the time that the finger is down: some six taps a second.
constexpr float kBurstPause = 0.09f;
constexpr Vec2 kThumb{900, 330};

const PullupsPlayer& Me() {
    return PullupsPlayer::Instance();
}

}  // namespace

Routine PullupsTapper::Play() {
    if (Scene::BuildIndex() != PullupsGame::LoadingUI::kDuelScene) co_return;
    co_await StartGame();
    while (IsPlaying()) {
        if (Me().activated && Me().CrossButtons) co_await TapNextPoint();
        if (Me().activated && Me().PowerBar) co_await TapNextSwing();
        co_await NextFrame();
    }
}

Routine PullupsTapper::TapNextPoint() {
    const Ref<PullupsGame::CrossButtons> target = Me().CrossButtons;
    if (target->inRange || target->tapped) co_return;
    // Read before the first wait, since the game runs on during it.
    const bool burst = target->taptapMode;
    const float arrival = Distance(target->arrow->Position(), target->nextTarget->Position()) / target->speed;
    co_await TapIn(arrival + target->tapDelay1 * 0.4f);
    // Counts from 1 because TapIn stands for the first tap.
    for (int tap = 1; burst && tap < PullupsPlayer::kTapsPerBurst; ++tap) {
        co_await RealSeconds(kBurstPause);
        co_await finger.Tap(Near(kThumb));
    }
}

Routine PullupsTapper::TapNextSwing() {
    const Ref<PowerBar> needle = Me().PowerBar;
    // Positive only while the needle heads for zero: at -30 with dir 1 and speed 60 it is 0.5
    // seconds; at 30 it is -0.5, and no tap follows.
    const float toCentre = -needle->angle * needle->dir / needle->rotateSpeed;
    if (needle->canPull && toCentre > 0) co_await TapIn(toCentre - Time::Delta());
}

Routine PullupsTapper::TapIn(float seconds) {
    // With the timing error added, a losing tap comes 0.59 to 0.71 seconds late.
    const float lag = WantsToWin() ? 0 : kSloppyLag;
    co_await RealSeconds(seconds + lag + luck.Float(-kTimingError, kTimingError));
    if (IsPlaying()) co_await finger.Tap(Near(kThumb));
}

Verdict PullupsTapper::Judge(const Attempt& attempt) {
    // Only the matchmaking screen ends without a result.
    return attempt.resultShown ? ScriptedPlayer::Judge(attempt) : Verdict::PlayOn;
}

}  // namespace Tarvo::Playtest
