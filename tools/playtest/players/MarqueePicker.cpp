/*
 * Taps one figure at a time, at uneven intervals, until the round ends. Play and Judge share one
 * test of whether the level can be lost, so a level that was played properly despite the wish to
 * lose is not judged as a failed loss.
 */
#include "playtest/players/MarqueePicker.h"

#include "engine/render/Camera.h"
#include "games/marquee/MarqueePlane.h"

namespace Tarvo::Playtest {
namespace {

using MarqueeGame::MarqueePlayer;

bool CanBeLost() {
    return GameManager::CurrentLevel() >= 2;
}

}  // namespace

Routine MarqueePicker::Play() {
    co_await StartGame({540, 80});
    while (IsPlaying()) {
        co_await RealSeconds(luck.Float(1.1f, 1.8f));
        const MarqueePlane& plane = MarqueePlane::Instance();
        // The count of plane.players doubles as the frame to look for: with 2 in it, the figure
        // showing frame 2 is tapped.
        const int wanted = WantsToWin() || !CanBeLost() ? Count(plane.players) : MarqueePlayer::kDecoy;
        const auto shows = [wanted](const Ref<Object>& figure) {
            return figure->Get<MarqueePlayer>()->frame == wanted;
        };
        const Vec3 chest = (*std::ranges::find_if(plane.marqueePlayers, shows))->Position() + kUp;
        co_await finger.Tap(Near(Vec2(Camera::Main().WorldToScreen(chest)), 40));
    }
}

Verdict MarqueePicker::Judge(const Attempt& attempt) {
    if (WantsToWin() || CanBeLost()) return ScriptedPlayer::Judge(attempt);
    fmt::print(stderr, "{}: this level cannot be lost; playing on to the next\n", attempt.Name());
    return Verdict::PlayOn;
}

}  // namespace Tarvo::Playtest
