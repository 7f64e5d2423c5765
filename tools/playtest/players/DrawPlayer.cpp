#include "playtest/players/DrawPlayer.h"

#include "engine/render/Camera.h"
#include "games/draw/DrawShooterGameManager.h"

namespace Tarvo::Playtest {
namespace {

constexpr float kTimingError = 0.06f;  // Seconds either way.

const DrawShooterGameManager& Game() {
    return DrawShooterGameManager::Instance();
}

/// The pixel of a point that is given from the player's feet.
Vec2 Ahead(float x, float y) {
    return Vec2(Camera::Main().WorldToScreen(Game().Players[0]->Owner().Position() + Vec3(x, y, 0)));
}

/// Until the gun points at the rival's chest; negative once it has passed.
float SecondsToTarget() {
    const auto& me = *Game().Players[0];
    const Vec3 toRival = Game().Players[1]->Owner().Position() + kUp - me.rotateCenter->Position();
    return SignedAngle(me.Aim(), toRival, me.Owner().Right()) / (me.rotateSpeed * static_cast<float>(me.dir));
}

}  // namespace

Routine DrawPlayer::Play() {
    co_await RealSeconds(1);
    if (GameManager::IsPhase(GamePhase::MAIN_MENU)) {
        const Vec2 from = Near(WantsToWin() ? Ahead(0.7f, 2.3f) : Ahead(0.8f, 2.9f));
        const Vec2 to = Near(WantsToWin() ? Ahead(1.15f, 0.65f) : Ahead(1.6f, 3));
        co_await finger.Drag(from, to, 0.8f);
    }
    co_await StartGame();
    while (IsPlaying() && !Game().IsDecided()) {
        co_await Reaction();
        if (WantsToWin()) co_await FireAtRival();
    }
}

Routine DrawPlayer::FireAtRival() {
    const float lead = 1.5f * Time::Delta() + luck.Float(-kTimingError, kTimingError);
    // First until the gun is well on its way there, then until it has come.
    while (!Game().IsDecided() && SecondsToTarget() < 0.25f) co_await NextFrame();
    while (!Game().IsDecided() && SecondsToTarget() > lead) co_await NextFrame();
    if (!Game().IsDecided()) co_await finger.Tap(Near({760, 320}, 40));
    co_await RealSeconds(0.4f);
}

}  // namespace Tarvo::Playtest
