/*
 * Answers each ball with a single timed tap. Play checks every frame for a ball on its way to the
 * human; Return waits, taps, and then stays until that ball is no longer coming, so that Play does
 * not answer it twice.
 */
#include "playtest/players/PingpongRallier.h"

#include "games/pingpong/PingpongBall.h"
#include "games/pingpong/PingpongGameManager.h"

namespace Tarvo::Playtest {
namespace {

using PingpongGame::PingpongBall;
using PingpongGame::PingpongPlayer;

constexpr float kTimingError = 0.06f;  // Seconds either way.
constexpr float kTooLate = 0.28f;

const PingpongPlayer& Human() {
    return *PingpongGameManager::Instance().Players[PingpongGameManager::kHuman];
}

bool IsBallComing() {
    const PingpongBall& ball = PingpongBall::Instance();
    return ball.isStage1 && ball.turn % 2 == PingpongGameManager::kHuman;
}

}  // namespace

Routine PingpongRallier::Play() {
    co_await StartGame();
    co_await RealSeconds(0.6f);
    co_await finger.Tap(Near({760, 420}, 40));
    while (IsPlaying()) {
        if (IsBallComing()) co_await Return();
        co_await NextFrame();
    }
}

Routine PingpongRallier::Return() {
    const float lead = PingpongPlayer::kSlideSeconds + Human().shootDelay + Time::Delta();
    const float error = luck.Float(-kTimingError, kTimingError) + (WantsToWin() ? 0 : kTooLate);
    // Here speed serves as a time in seconds. With a speed of 1 and a lead of 0.4, the wait is
    // 0.6, give or take 0.06; to lose, it is 0.28 longer.
    co_await Seconds(PingpongBall::Instance().speed - lead + error);

    const Vec2 side{Human().pos.x > 0 ? 800 : 280, 420};
    co_await finger.Tap(Near(side, 40));
    while (IsBallComing()) co_await NextFrame();
}

}  // namespace Tarvo::Playtest
