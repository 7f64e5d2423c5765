#include "playtest/players/PancakePlayer.h"

#include "games/pancake/PancakeGameManager.h"

namespace Tarvo::Playtest {
namespace {

/// Past the tilt and the first speed-up.
constexpr int kTallStack = 42;
constexpr float kTimingError = 0.035f;  // Seconds either way.

const PancakeGameManager& Game() {
    return PancakeGameManager::Instance();
}

/// Mostly the top piece, with a pull toward the stack's own axis so that small errors do not add up to a lean.
float OverTheStack() {
    if (Game().pancakes.empty()) return 0;
    const Vec3 top = Game().pancakes.back()->LocalPosition();
    return Game().LevelHolder->PointToWorld(WithX(top, top.x * 0.7f)).x;
}

float BesideTheStack() {
    return -0.95f * Sign(OverTheStack());
}

}  // namespace

Routine PancakePlayer::Play() {
    co_await StartGame();
    while (IsPlaying()) {
        co_await Reaction();
        co_await DropAt(WantsToWin() && Count(Game().pancakes) < kTallStack ? OverTheStack : BesideTheStack);
        co_await RealSeconds(0.4f);
    }
}

Routine PancakePlayer::DropAt(float (*aim)()) {
    const float lead = 1.5f * Time::Delta() + luck.Float(-kTimingError, kTimingError);
    const auto secondsToGo = [aim] {
        const float velocity = Game().initSpeed * static_cast<float>(Game().dir);
        return Game().pancakePart ? (aim() - Game().pancakePart->Position().x) / velocity : -kInfinity;
    };
    // First until the piece is well on its way there, then until it has come.
    while (IsPlaying() && secondsToGo() < 0.15f) co_await NextFrame();
    while (IsPlaying() && secondsToGo() > lead) co_await NextFrame();
    if (IsPlaying()) co_await finger.Tap(Near({760, 420}, 40));
}

Verdict PancakePlayer::Judge(const Attempt& attempt) {
    if (!attempt.resultShown) return Verdict::NotAsMeant;
    return AsMeantIf((Count(Game().pancakes) > kTallStack) == WantsToWin());
}

}  // namespace Tarvo::Playtest
