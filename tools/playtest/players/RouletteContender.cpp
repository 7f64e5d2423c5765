/*
 * Plays a turn as shooter or as runner by dragging from a fixed thumb position. Play waits until
 * the game can begin and the player has a target, then hands over to Snipe or Weave, which run
 * until the turn is decided or the player is frozen. To lose, it gives no input after the start.
 * Judge counts each match that shows a result and plays on until one ends as meant.
 */
#include "playtest/players/RouletteContender.h"

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "games/roulette/RouletteAim.h"
#include "games/roulette/RouletteGameManager.h"
#include "games/roulette/scene/Arena.h"

namespace Tarvo::Playtest {
namespace {

using RouletteGame::RouletteAim;
using RouletteGame::RoulettePlayer;

constexpr Vec2 kThumb{540, 520};
constexpr float kFullLock = 225;  ///< Pixels of drag.
constexpr float kWeaveWidth = 0.5f;

const RouletteGameManager& Game() {
    return RouletteGameManager::Instance();
}

const RoulettePlayer& Me() {
    return *Game().players[RouletteGameManager::kHuman];
}

bool IsTurnOpen() {
    return !Game().IsTurnDecided() && !Me().isFreezed;
}

/// The hindmost runner with nothing in front of it, or else just any.
Vec3 EasiestTarget() {
    const Vec3 eye = Camera::Main().Owner().Position();
    // Aimed at when no runner is left to shoot.
    Vec3 best = kForward * 20.0f;
    float least = kInfinity;
    for (const int slot : Game().playersAlive) {
        const RoulettePlayer& runner = *Game().players[slot];
        if (runner.IsShooter || runner.isFreezed) continue;
        const Vec3 chest = runner.Owner().Position() + kUp;
        const bool covered =
            Physics::Linecast(eye, chest,
                              {.layers = Physics::LayerBits(RouletteGame::kInflatableLayer), .triggers = false})
                .has_value();
        // The 100 puts runners behind cover last: a covered one at z 5 counts 105 and loses to an
        // open one at z 30, but is still picked when nobody is in the open.
        const float effort = chest.z + (covered ? 100 : 0);
        if (effort < least) {
            least = effort;
            best = chest;
        }
    }
    return best;
}

}  // namespace

Routine RouletteContender::Play() {
    while (!Game().canBegin) co_await NextFrame();
    co_await StartGame();
    while (!Me().target) co_await NextFrame();
    if (!WantsToWin()) co_return;

    if (Me().IsShooter) {
        co_await Snipe();
    } else {
        co_await Weave();
    }
}

/// The computer aims where a runner is, so it is enough never to run straight. Turning back is safest between shots.
Routine RouletteContender::Weave() {
    while (!IsPlaying()) co_await NextFrame();
    co_await Reaction();
    finger.Press(kThumb);
    // Heads for the middle first: at x = 1 side is -1, and it flips once x is below -0.5.
    float side = -Sign(Me().Owner().Position().x);
    while (IsTurnOpen()) {
        // Noted before the glide, so that a move of the reticle during the glide also ends the
        // wait below.
        const Vec3 aimedAt = RouletteAim::Instance().Owner().Position();
        co_await finger.Glide(Near(kThumb + Vec2{side * kFullLock, 0}), 0.15f);
        while (IsTurnOpen() && (!IsPlaying() || RouletteAim::Instance().Owner().Position() == aimedAt)) {
            co_await NextFrame();
        }
        co_await RealSeconds(luck.Float(0.9f, 1.1f));
        if (Me().Owner().Position().x * side > kWeaveWidth) side = -side;
    }
    finger.Lift();
}

/// Puts the reticle on a runner and lets go, over and over.
Routine RouletteContender::Snipe() {
    while (!IsPlaying()) co_await NextFrame();
    co_await RealSeconds(0.5f);
    while (IsTurnOpen()) {
        co_await Reaction();
        const RouletteAim& aim = RouletteAim::Instance();
        // The gap is in pixels on the screen. At 300 with an aim scale of 2, the finger has to
        // drag 150.
        const Vec2 gap = Vec2(Camera::Main().WorldToScreen(EasiestTarget()) - aim.aimUI->Position());
        finger.Press(kThumb);
        co_await NextFrame();
        co_await finger.Glide(Near(kThumb + gap / aim.scale, 40), 0.3f);
        co_await RealSeconds(0.08f);
        finger.Lift();
    }
}

Verdict RouletteContender::Judge(const Attempt& attempt) {
    if (!attempt.resultShown) return Verdict::PlayOn;
    ++matchesPlayed_;
    if (ScriptedPlayer::Judge(attempt) != Verdict::AsMeant) return Verdict::PlayOn;

    // With 7 matches played and a mark of 4 this gives 3, and the mark moves up to 7 for the next
    // attempt.
    const int matches = matchesPlayed_ - std::exchange(matchesBeforeAttempt_, matchesPlayed_);
    fmt::print(stderr, "{}: took {} {}\n", attempt.Name(), matches, matches == 1 ? "match" : "matches");
    return Verdict::AsMeant;
}

}  // namespace Tarvo::Playtest
