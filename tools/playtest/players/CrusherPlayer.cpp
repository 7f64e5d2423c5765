#include "playtest/players/CrusherPlayer.h"

#include "engine/render/Camera.h"
#include "games/crusher/CrushGameManager.h"
#include "games/crusher/Crusher.h"

namespace Tarvo::Playtest {
namespace {

constexpr float kPixelsPerSecond = 600;
constexpr float kAimError = 25;
/// How much farther the player will go for a piece that is one unit lower.
constexpr float kLikingForLow = 1.2f;

Vec3 Target() {
    return Crusher::Instance().target->Position();
}

/// The drag, in pixels, to a standing piece that is near and low.
Vec2 NextStroke() {
    Vec3 best = Target();
    float lowestCost = kInfinity;
    for (const Ref<Shard>& shard : CrushGameManager::Instance().connectivity->Owner().GetAllBelow<Shard>()) {
        const Vec3 at = shard->Owner().Position();
        const float cost = Distance(at, Target()) + kLikingForLow * at.y;
        if (shard->IsDynamic() || cost >= lowestCost) continue;
        lowestCost = cost;
        best = WithY(at, std::max(at.y, 0.7f));
    }
    return Vec2(best - Target()) / Crusher::Instance().scale;
}

}  // namespace

Routine CrusherPlayer::Play() {
    co_await StartGame(Screen::Center());
    const Vec2 grip(Camera::Main().WorldToScreen(Target()));
    finger.Press(grip);
    for (int stroke = 0; IsPlaying(); ++stroke) {
        co_await Reaction();
        const Vec2 wave = grip + Vec2(stroke % 2 == 0 ? -150 : 30, 0);
        const Vec2 to = Near(WantsToWin() ? finger.Position() + NextStroke() : wave, kAimError);
        co_await finger.Glide(to, Distance(finger.Position(), to) / kPixelsPerSecond);
    }
    finger.Lift();
}

Routine CrusherPlayer::LeaveResultScreen() {
    if (GameManager::IsPhase(GamePhase::SUCCESS)) co_await ScriptedPlayer::LeaveResultScreen();
}

}  // namespace Tarvo::Playtest
