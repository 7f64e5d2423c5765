#include "playtest/players/DunkFlipper.h"

#include <functional>

#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "games/dunk/Flipper.h"
#include "games/dunk/scene/Layouts.h"

namespace Tarvo::Playtest {
namespace {

using DunkGame::Flipper;
using DunkGame::Shuttle;

/// How the hips fly from the bat.
struct Flight {
    Vec3 takeOff;
    Vec3 velocity;
    float seconds;

    Vec3 At(float t) const { return takeOff + velocity * t + Physics::Gravity() * (t * t / 2); }
};

// A full flip, as anybody knows it after a few tries.
constexpr Flight kFullFlip{.takeOff = {-2.1f, -0.7f, 0}, .velocity = {2.25f, 12.9f, 0}, .seconds = 2.7f};

constexpr float kWatchSeconds = 7;
constexpr Vec2 kPress{700, 300};

// A losing flight keeps this far from a finish, counted from the hips: the hoop's rim and a limb.
constexpr float kFinishReach = 2.2f;
// And this far from a balloon, which could bounce it anywhere, onto the raft too.
constexpr float kBalloonReach = 1.7f;
// Hips that pass this near a balloon's middle hit it squarely.
constexpr float kBalloonHit = 1.2f;

constexpr float kStillSpeed = 0.2f;  ///< Metres per second, for every part.
constexpr float kSettleSeconds = 0.5f;

Vec3 PlaceIn(const Object& thing, float seconds) {
    const Ref<Shuttle> shuttle = thing.Get<Shuttle>();
    return shuttle ? shuttle->PlaceIn(seconds) : thing.Position();
}

/// How near a flight that starts after `delay` comes to the thing.
float Approach(const Flight& flight, const Object& thing, float delay) {
    float nearest = kInfinity;
    for (float t = 0; t < flight.seconds; t += 0.04f) {
        nearest = std::min(nearest, Distance(flight.At(t), PlaceIn(thing, delay + t)));
    }
    return nearest;
}

/// The room to spare in a full flip: below 0 it misses the hoop or hits a balloon.
float Leeway(float delay) {
    float leeway = 3;
    for (const Ref<Shuttle>& thing : Scene::FindAll<Shuttle>()) {
        const float approach = Approach(kFullFlip, thing->Owner(), delay);
        leeway = std::min(leeway, thing->Owner().tag == "Finish" ? 1.2f - approach : approach - 1.7f);
    }
    return leeway;
}

/// The room to spare in a flight that is meant to miss: below 0 it may end in the finish, or bounce off a balloon.
float Clearance(const Flight& flight, float delay) {
    float clearance = 3;
    for (const Ref<Object>& finish : Scene::FindAllTagged("Finish")) {
        clearance = std::min(clearance, Approach(flight, *finish, delay) - kFinishReach);
    }
    for (const Ref<Shuttle>& thing : Scene::FindAll<Shuttle>()) {
        if (thing->Owner().tag == "Finish") continue;
        clearance = std::min(clearance, Approach(flight, thing->Owner(), delay) - kBalloonReach);
    }
    return clearance;
}

/// How near the climb of a flight comes to a balloon that drifts back toward the bat, or stands. Met so, it knocks the
/// ragdoll down short of the finish; one that drifts the other way, or is met on the way down, may carry it there.
float BalloonInTheWay(const Flight& flight, float delay) {
    constexpr float kStep = 0.04f;
    const float climbSeconds = flight.velocity.y / -Physics::Gravity().y;
    float nearest = kInfinity;
    for (const Ref<Shuttle>& thing : Scene::FindAll<Shuttle>()) {
        if (thing->Owner().tag == "Finish") continue;
        for (float t = 0; t < climbSeconds; t += kStep) {
            const Vec3 balloon = thing->PlaceIn(delay + t);
            if (thing->PlaceIn(delay + t + kStep).x > balloon.x) continue;
            nearest = std::min(nearest, Distance(flight.At(t), balloon));
        }
    }
    return nearest;
}

/// The delay within the watch at which `room` is largest.
float BestDelay(const std::function<float(float)>& room) {
    float best = 0;
    for (float delay = 0; delay < kWatchSeconds; delay += 0.1f) {
        if (room(delay) > room(best) + 0.02f) best = delay;
    }
    return best;
}

/// Still, and touching the bat: where a hold would throw it again.
bool LiesOnFlipper() {
    const Ref<Flipper> flipper = Scene::Find<Flipper>();
    if (!flipper || !flipper->dunkPlayer) return false;
    const std::vector<Ref<Body>> parts = flipper->dunkPlayer->Owner().GetAllBelow<Body>();
    return std::ranges::all_of(parts, [](const Ref<Body>& part) { return Length(part->Velocity()) <= kStillSpeed; });
}

}  // namespace

Routine DunkFlipper::Play() {
    co_await RealSeconds(1.5f);
    if (!WantsToWin()) {
        co_await Miss();
        co_return;
    }
    co_await Flip(BestDelay(Leeway) + luck.Float(-0.05f, 0.05f));
}

Routine DunkFlipper::Flip(float delay) {
    co_await RealSeconds(delay);
    co_await finger.Tap(Near(kPress, 40), luck.Float(0.4f, 0.7f));
}

Routine DunkFlipper::Miss() {
    unlosable_ = false;
    while (true) {
        // From where the ragdoll lies: at first where the scene put it, later where a balloon sent it back.
        const Flight full{.takeOff = WithZ(Scene::Find("Hips")->Position(), 0),
                          .velocity = kFullFlip.velocity,
                          .seconds = kFullFlip.seconds};
        const float wide = BestDelay([&full](float delay) { return Clearance(full, delay); });
        const float blocked = BestDelay([&full](float delay) { return -BalloonInTheWay(full, delay); });
        if (Clearance(full, wide) > 0) {
            // Too early or too late for a moving hoop.
            co_await Flip(wide + luck.Float(-0.05f, 0.05f));
        } else if (BalloonInTheWay(full, blocked) < kBalloonHit) {
            // Into a balloon on the way up.
            co_await Flip(blocked + luck.Float(-0.05f, 0.05f));
        } else {
            // The bat ends its stroke within two frames of a hold, so however short or late a person's hold, a full
            // flip it is, and nothing stands in its way.
            unlosable_ = true;
            co_await Flip(luck.Float(0, 0.5f));
        }
        co_await SettleOnFlipper();
    }
}

Routine DunkFlipper::SettleOnFlipper() {
    float stillSince = Time::RealNow();
    while (Time::RealNow() - stillSince < kSettleSeconds) {
        co_await NextFrame();
        if (!LiesOnFlipper()) stillSince = Time::RealNow();
    }
    co_await Reaction();
}

Verdict DunkFlipper::Judge(const Attempt& attempt) {
    if (WantsToWin()) return ScriptedPlayer::Judge(attempt);
    if (unlosable_ && attempt.outcome == "SUCCESS") {
        fmt::print(stderr,
                   "{}: every flip lands in the hoop here, so this level cannot be lost; playing on to the next\n",
                   attempt.Name());
        return Verdict::PlayOn;
    }
    return AsMeantIf(attempt.outcome == Attempt::kReload);
}

}  // namespace Tarvo::Playtest
