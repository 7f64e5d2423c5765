/*
 * Plays by trying out the near future. BestPlan goes through pairs of moments for changing the
 * finger over and back, and Promise scores each pair by flying a model of the drill past the marks
 * from MarksAhead. Play acts on the first change only and then plans afresh from the drill's real
 * state, so errors in the model or the timing do not add up.
 */
#include "playtest/players/DiggerPlayer.h"

#include "games/digger/Digger.h"

namespace Tarvo::Playtest {
namespace {

constexpr float kGlanceSeconds = 0.25f;
constexpr float kTimingError = 0.03f;  // Seconds either way.
constexpr float kTick = 0.04f;
// At 0.04 s a tick this is 2.8 s.
constexpr int kHorizon = 70;  // Ticks.
constexpr int kShortestGesture = 5;

/// Something to pass within `reach` of, or not to, and what that is worth in blocks.
struct Mark {
    Vec2 at;
    float reach, worth;
};

/// The ticks at which the finger changes over, and changes back.
struct Plan {
    // Both at the horizon means that the finger stays as it is.
    int change = kHorizon, changeBack = kHorizon;
};

/// A player's feel for how the drill moves.
struct Flight {
    Vec2 at;
    float climb, jumpRatio;
    bool jumping, held;

    void Advance(const Digger& drill, bool hold) {
        // Letting go below ground starts a jump, and the depth at that moment sets its strength:
        // from half of maxDepth the drill climbs at half of upSpeed.
        if (held && !hold && !jumping) {
            jumping = true;
            jumpRatio = std::abs(at.y) / drill.maxDepth;
        }
        held = hold;
        if (at.y > 0) {
            jumping = false;
            // In the air, holding makes the drill fall three times as fast.
            climb -= (held ? 3.0f : 1.0f) * drill.gravity * kTick;
        } else if (held) {
            climb = at.y > -drill.maxDepth ? -drill.downSpeed : 0;
        } else {
            climb = jumping ? jumpRatio * drill.upSpeed : 0;
        }
        at += Vec2(drill.speed, climb) * kTick;
    }
};

std::vector<Mark> MarksAhead(bool toWin) {
    const float x = Digger::Instance().Owner().Position().x;
    const float sight = toWin ? 15 : 25;
    std::vector<Mark> marks;
    const auto note = [&](std::string_view tag, float reach, float worth) {
        for (const Ref<Object>& thing : Scene::FindAllTagged(tag)) {
            const Vec2 at(thing->Position());
            if (at.x > x - 2 && at.x < x + sight) marks.push_back({at, reach, worth});
        }
    };
    // What is wanted has a short reach and what is unwanted a long one, so the plan leaves room
    // for error on both sides. A trap weighs 20 times as much as an item.
    note("Item", toWin ? 2 : 3.2f, toWin ? 100 : -100);
    note("Trap", toWin ? 3.8f : 1.4f, toWin ? -2000 : 2000);
    return marks;
}

float Promise(Plan plan, bool held, const std::vector<Mark>& marks, float worthOfDigging) {
    const Digger& drill = Digger::Instance();
    Flight flight{Vec2(drill.Owner().Position()), drill.s.y, drill.jumpRatio, drill.isJumping, held};
    std::vector<float> nearest(marks.size(), kInfinity);
    float promise = 0;
    for (int tick = 0; tick < kHorizon; ++tick) {
        // Inside the window the finger is the opposite of `held`. If it is down now, a plan of
        // {10, 15} lifts it for ticks 10 to 14.
        flight.Advance(drill, held != (tick >= plan.change && tick < plan.changeBack));
        if (flight.at.y < 0) promise += worthOfDigging;
        for (int i = 0; i < Count(marks); ++i) nearest[i] = std::min(nearest[i], Distance(flight.at, marks[i].at));
    }
    for (int i = 0; i < Count(marks); ++i) {
        // A mark counts once, by its nearest pass: an item worth 100 gives 120 when met squarely
        // and just over 80 at the edge of its reach.
        if (nearest[i] < marks[i].reach) promise += marks[i].worth * (1.2f - 0.4f * nearest[i] / marks[i].reach);
    }
    return promise;
}

Plan BestPlan(bool held, bool toWin) {
    const std::vector<Mark> marks = MarksAhead(toWin);
    const float worthOfDigging = toWin ? 1.5f : -1.5f;
    Plan best;
    float most = Promise(best, held, marks, worthOfDigging);
    for (int change = 0; change < kHorizon; change += 2) {
        // A change back at or past the horizon stands for none within sight.
        for (int back = change + kShortestGesture; back < kHorizon + kShortestGesture; back += 3) {
            const float promise = Promise({change, back}, held, marks, worthOfDigging);
            // On a tie the earlier plan stays, so the finger only changes over when that promises
            // more than doing nothing.
            if (promise <= most) continue;
            most = promise;
            best = {change, back};
        }
    }
    return best;
}

}  // namespace

Routine DiggerPlayer::Play() {
    const Vec2 thumb = Near({760, 300}, 40);
    co_await Reaction();
    co_await RealSeconds(1);
    finger.Press(thumb);
    co_await Reaction();
    while (IsPlaying()) {
        const float wait = kTick * static_cast<float>(BestPlan(finger.IsDown(), WantsToWin()).change);
        // A change at tick 8 is 0.32 s off, so the player looks again first; one at tick 6, 0.24 s
        // off, is carried out.
        if (wait > kGlanceSeconds) {
            co_await RealSeconds(kGlanceSeconds);
            continue;
        }
        co_await RealSeconds(wait + luck.Float(-kTimingError, kTimingError));
        if (finger.IsDown()) {
            finger.Lift();
        } else {
            finger.Press(thumb);
        }
        // The same shortest gesture that BestPlan reckons with, so the next change cannot come
        // sooner than planned for.
        co_await RealSeconds(kTick * kShortestGesture);
    }
    finger.Lift();
}

}  // namespace Tarvo::Playtest
