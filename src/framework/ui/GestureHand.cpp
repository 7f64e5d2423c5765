/*
 * Loops a small animation that demonstrates a gesture. SetTrigger picks a motion from the table by
 * name; OnFrame advances the time, wraps it at the motion's length and turns it into a share from
 * 0 to 1. The motion answers with a pose, from which the finger and the touch mark are placed.
 */
#include "framework/ui/GestureHand.h"

#include "engine/core/Error.h"
#include "engine/core/Time.h"

namespace Tarvo {
namespace {

struct HandPose {
    Vec2 place;      ///< In reaches.
    float pressure;  ///< 0 is lifted and 1 is down.
};

/// Down from `from` to `to`, with a soft landing and lift.
float Press(float t, float from, float to) {
    // The ramps lie outside the given span: a tap from 0.35 to 0.5 starts landing at 0.23 and is
    // fully lifted at 0.62.
    return SmoothStep(InverseLerp(from - 0.12f, from, t)) - SmoothStep(InverseLerp(to, to + 0.12f, t));
}

/// Out with the finger down, back with it lifted.
HandPose Swipe(Vec2 direction, float t) {
    // `way` runs from 0 to 1 and back, and 2 * way - 1 stretches it to -1 to 1, so the swipe
    // crosses the middle. The lift ends at 0.6 + 0.12 = 0.72, just when the return begins.
    const float way = SmoothStep(InverseLerp(0.15f, 0.6f, t)) - SmoothStep(InverseLerp(0.72f, 1, t));
    return {direction * (2 * way - 1), Press(t, 0.12f, 0.6f)};
}

struct Motion {
    std::string_view name;
    float seconds;
    HandPose (*at)(float share);
};

constexpr Motion kMotions[] = {
    {"tap", 0.9f,
     [](float t) {
         return HandPose{{}, Press(t, 0.35f, 0.5f)};
     }},
    {"hold", 2,
     [](float t) {
         return HandPose{{}, Press(t, 0.15f, 0.75f)};
     }},
    {"up", 1.5f,
     [](float t) {
         return Swipe({0, 1}, t);
     }},
    {"down", 1.5f,
     [](float t) {
         return Swipe({0, -1}, t);
     }},
    {"left", 1.5f,
     [](float t) {
         return Swipe({-1, 0}, t);
     }},
    {"right", 1.5f,
     [](float t) {
         return Swipe({1, 0}, t);
     }},
    {"sideways", 2,
     [](float t) {
         // A whole turn of the sine ends where it began, so the loop has no jump; the right end
         // comes at 0.25 and the left at 0.75.
         return HandPose{{SinDeg(360 * t), 0}, 1};
     }},
    {"circle", 2.4f,
     [](float t) {
         return HandPose{{SinDeg(360 * t), 0.5f * CosDeg(360 * t)}, 1};
     }},
};

const Motion& MotionNamed(std::string_view name) {
    const Motion* motion = std::ranges::find(kMotions, name, &Motion::name);
    if (motion == std::end(kMotions)) Fail("the hand knows no gesture \"{}\"", name);
    return *motion;
}

}  // namespace

void GestureHand::SetTrigger(std::string_view gesture) {
    // The lookup comes before the assignment, so OnFrame is only ever asked for names from the
    // table.
    gesture_ = MotionNamed(gesture).name;
    time_ = 0;
}

void GestureHand::OnFrame() {
    const Motion& motion = MotionNamed(gesture_);
    // Real time keeps the hand at its usual pace during slow motion.
    time_ = Wrap(time_ + Time::RealDelta(), motion.seconds);
    const HandPose pose = motion.at(time_ / motion.seconds);
    const Vec3 tip(pose.place * reach, 0);
    // A lifted finger stands off the tip and is larger. At a pressure of 0.5 the offset is (7,
    // -11), and at 1 it is gone.
    finger->SetLocalPosition(tip + Vec3(14, -22, 0) * (1 - pose.pressure))
        .SetLocalScale(Lerp(1.12f, 0.95f, pose.pressure));
    touch->SetLocalPosition(tip).SetLocalScale(pose.pressure);
}

}  // namespace Tarvo
