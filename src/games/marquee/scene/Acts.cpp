/*
 * Turns functions from an angle to a posture into the state machines that the figures run. Cycle
 * samples such a function over a full turn for a looping clip, and Decoy holds a single posture
 * still. Acts builds the machines on its first call and hands out the same vector from then on. A
 * function given to Cycle has to return the same pose at 0 and at 360 degrees, or the loop would
 * jump.
 */
#include "games/marquee/scene/Acts.h"

#include "art/figure/Clips.h"

namespace MarqueeGame {
namespace {

using namespace Tarvo;
using namespace Art::Postures;

// The keys stand 15 degrees apart, both ends included. The six poses start at sixths of the clip,
// so each falls on a key: pose 2, at 2/6, is key 8, at 120 degrees.
StateMachinePtr Cycle(Posture (*at)(float degrees)) {
    constexpr int kKeys = 24;
    std::vector<Keyframe> keys;
    for (int i = 0; i <= kKeys; ++i) {
        const float share = static_cast<float>(i) / kKeys;
        keys.push_back({share, at(360 * share)});
    }
    return StateMachine("walk", Clip::Loop(1, std::move(keys))).Build();
}

StateMachinePtr Decoy(const Posture& posture) {
    return StateMachine("decoy", Clip::Still(posture)).Build();
}

/// The knee bends while the leg swings forward.
Posture RightLegMarching(float degrees) {
    // Zero in the first half of the turn, while the leg goes back. At 270 degrees it is 1, which
    // puts the thigh at -30 and the shin at 93.
    const float lift = std::max(-SinDeg(degrees), 0.0f);
    return {{"ThighR", {-36 * CosDeg(degrees) - 30 * lift, 0, 0}}, {"ShinR", {8 + 85 * lift, 0, 0}}};
}

/// The wand starts straight up and wheels forward.
Posture March(float degrees) {
    return RightLegMarching(degrees)
        .With(RightLegMarching(degrees + 180).Mirrored())
        .With({{"Hips", kZero, {0, -0.04f - 0.04f * CosDeg(2 * degrees), 0}},
               {"ArmR", {degrees - 180, 0, 24}},
               {"ArmL", {-40 * CosDeg(degrees), 0, -14}},
               {"ForearmL", {-45, 0, 0}}});
}

Posture Somersault(float degrees) {
    const float air = SinDeg(degrees / 2);
    const Posture tuck{{"ThighR", {-75 * air, 6, 3}}, {"ShinR", {95 * air, 0, 0}}, {"ArmR", {-30 * air, 0, 50}}};
    // The big head puts the middle of the body well above the hips; that middle stays over the stand.
    const Vec3 middle = kUp * 0.36f;
    // Cancels the shift that turning about the hips would give the middle. At 180 degrees this
    // lifts the hips by 0.72, and the hop adds 0.12.
    const Vec3 hips = middle - Euler(degrees, 0, 0) * middle + kUp * (0.12f * air);
    return tuck.BothSides().With({{"Hips", {degrees, 0, 0}, hips}, {"Chest", {14 * air, 0, 0}}});
}

Posture Pirouette(float degrees) {
    return {{"Hips", {0, degrees, 0}, {0, 0.06f, 0}},
            {"Chest", {10, 0, 0}},
            {"ArmR", {-100, 0, 8}},
            {"ArmL", {0, 0, -135}},
            {"ForearmL", {0, 0, -30}},
            {"ThighL", {70, 0, 0}},
            {"FootL", {40, 0, 0}},
            {"FootR", {30, 0, 0}}};
}

}  // namespace

const std::vector<StateMachinePtr>& Acts() {
    const Posture bow = Stand().With(
        {{"Chest", {62, 0, 0}}, {"ArmR", {-30, -50, 0}}, {"ForearmR", {-90, 0, 0}}, {"ArmL", {50, 0, -20}}});
    const Posture splits = Posture{
        {"Hips", kZero, {0, -0.5f, 0}},
        {"ThighR", {-88, 0, 0}},
        {"ThighL", {88, 0, 0}},
        {"ArmR", {0, 0, 125}}}.BothSides();
    const Posture squat =
        Crouch(62).With(Posture{{"Chest", {18, 0, 0}}, {"ArmR", {-25, 0, 35}}, {"ForearmR", {-100, 0, 0}}}.BothSides());
    static const std::vector<StateMachinePtr> acts{Cycle(March), Decoy(splits),    Cycle(Somersault),
                                                   Decoy(bow),   Cycle(Pirouette), Decoy(squat)};
    return acts;
}

}  // namespace MarqueeGame
