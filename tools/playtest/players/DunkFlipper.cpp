#include "playtest/players/DunkFlipper.h"

#include "engine/physics/Physics.h"
#include "games/dunk/scene/Layouts.h"

namespace Tarvo::Playtest {
namespace {

using DunkGame::Shuttle;

// The flight of a full flip, as anybody knows it after a few tries.
constexpr Vec3 kTakeOff{-2.1f, -0.7f, 0};
constexpr Vec3 kVelocity{2.25f, 12.9f, 0};
constexpr float kFlightSeconds = 2.7f;

constexpr float kWatchSeconds = 7;

/// How near a flight that starts after `delay` comes to the thing.
float Approach(const Shuttle& thing, float delay) {
    float nearest = kInfinity;
    for (float t = 0; t < kFlightSeconds; t += 0.04f) {
        const Vec3 ragdoll = kTakeOff + kVelocity * t + Physics::Gravity() * (t * t / 2);
        nearest = std::min(nearest, Distance(ragdoll, thing.PlaceIn(delay + t)));
    }
    return nearest;
}

/// The room to spare in such a flight: below 0 it misses the hoop or hits a balloon.
float Leeway(float delay) {
    float leeway = 3;
    for (const Ref<Shuttle>& thing : Scene::FindAll<Shuttle>()) {
        const float approach = Approach(*thing, delay);
        leeway = std::min(leeway, thing->Owner().tag == "Finish" ? 1.2f - approach : approach - 1.7f);
    }
    return leeway;
}

}  // namespace

Routine DunkFlipper::Play() {
    co_await RealSeconds(1.5f);
    const float sign = WantsToWin() ? 1 : -1;
    float best = 0;
    for (float delay = 0; delay < kWatchSeconds; delay += 0.1f) {
        if (sign * Leeway(delay) > sign * Leeway(best) + 0.02f) best = delay;
    }
    foundBadMoment_ = Leeway(best) < 0;
    co_await RealSeconds(best + luck.Float(-0.05f, 0.05f));
    co_await finger.Tap(Near({700, 300}, 40), luck.Float(0.4f, 0.7f));
}

Verdict DunkFlipper::Judge(const Attempt& attempt) {
    if (WantsToWin()) return ScriptedPlayer::Judge(attempt);
    if (foundBadMoment_) return AsMeantIf(attempt.outcome == Attempt::kReload);
    fmt::print(stderr, "{}: no flip misses here; playing on to the next level\n", attempt.Name());
    return Verdict::PlayOn;
}

}  // namespace Tarvo::Playtest
