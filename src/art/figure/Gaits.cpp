// Standing and getting about. Pitch swings a hanging limb backward; roll lifts a right one outward.
#include "art/figure/Clips.h"

namespace Tarvo::Art::Clips {

using namespace Postures;

// clang-format off
Clip Idle() {
    // Breathing out sinks into a slight crouch; breathing in straightens the legs and rolls the
    // arms out to 18, against 13 in Stand.
    const Posture out = Crouch(13).With({{"Chest", {3, 0, 1.5f}}, {"Head", {1, 7, -3}}});
    const Posture in = Stand().With(Posture{{"Chest", {-3, 0, 0}}, {"Head", {-3, 0, 0}},
                                            {"ArmR", {5, 0, 18}}, {"ForearmR", {-24, 0, 0}}}.BothSides());
    return Clip::Stride(3.2f, {{0, out}, {0.8f, in}});
}

Clip Walk() {
    // The right heel strikes: thigh, shin and foot pitch add up to -32 + 8 + 2 = -22, toes up,
    // while the left gives 22 + 16 - 14 = 24, heel up. Each arm swings against the leg on its
    // side. The thighs' yaw of 7 undoes the hips' -7, so the legs still point ahead.
    const Posture contact{
        {"Hips", {0, -7, 0}, {0, -0.02f, 0}}, {"Chest", {4, 15, 0}}, {"Head", {-2, -7, 0}},
        {"ThighR", {-32, 7, 0}}, {"ShinR", {8, 0, 0}}, {"FootR", {2, 0, 0}},
        {"ThighL", {22, 7, 0}}, {"ShinL", {16, 0, 0}}, {"FootL", {-14, 0, 0}},
        {"ArmR", {30, 0, 13}}, {"ForearmR", {-16, 0, 0}}, {"ArmL", {-30, 0, -13}}, {"ForearmL", {-38, 0, 0}}};
    // The right leg carries the weight with its sole level, as -2 + 6 - 4 = 0. The left knee folds
    // to 66 to bring that foot past above the ground.
    const Posture passing{
        {"Hips", {0, 0, 2}, {0.015f, 0.005f, 0}}, {"Chest", {2, 0, -4}}, {"Head", {0, 0, 2}},
        {"ThighR", {-2, 0, -2}}, {"ShinR", {6, 0, 0}}, {"FootR", {-4, 0, 0}},
        {"ThighL", {-24, 0, -2}}, {"ShinL", {66, 0, 0}}, {"FootL", {-12, 0, 0}},
        {"ArmR", {0, 0, 15}}, {"ForearmR", {-22, 0, 0}}, {"ArmL", {0, 0, -15}}, {"ForearmL", {-22, 0, 0}}};
    // Only the step with the right leg in front is written out, with its second key a quarter of
    // the way through: 0.19 of 0.76.
    return Clip::Stride(0.76f, {{0, contact}, {0.19f, passing}});
}

Clip Run() {
    const Posture flight{
        {"Hips", {8, -9, 0}, {0, 0.06f, 0}}, {"Chest", {6, 24, 0}}, {"Head", {-10, -13, 0}},
        {"ThighR", {-66, 9, 0}}, {"ShinR", {42, 0, 0}}, {"FootR", {-4, 0, 0}},
        {"ThighL", {32, 9, 0}}, {"ShinL", {52, 0, 0}}, {"FootL", {18, 0, 0}},
        {"ArmR", {52, 0, 20}}, {"ForearmR", {-68, 0, 0}}, {"ArmL", {-54, 0, -16}}, {"ForearmL", {-88, 0, 0}}};
    // The sole lands level once the hips' lean is counted: 10 - 30 + 48 - 28 = 0. A change to one
    // of these pitches needs an opposite change in another.
    const Posture landing{
        {"Hips", {10, 0, 2}, {0.01f, -0.05f, 0}}, {"Chest", {9, 0, -4}}, {"Head", {-10, 0, 2}},
        {"ThighR", {-30, 0, -2}}, {"ShinR", {48, 0, 0}}, {"FootR", {-28, 0, 0}},
        {"ThighL", {-14, 0, -2}}, {"ShinL", {112, 0, 0}}, {"FootL", {12, 0, 0}},
        {"ArmR", {4, 0, 22}}, {"ForearmR", {-82, 0, 0}}, {"ArmL", {-4, 0, -22}}, {"ForearmL", {-82, 0, 0}}};
    return Clip::Stride(0.54f, {{0, flight}, {0.135f, landing}});
}

Clip Jump() {
    const Posture gather = Crouch(42).With(
        Posture{{"Chest", {24, 0, 0}}, {"Head", {-14, 0, 0}}, {"ArmR", {48, 0, 20}}}.BothSides());
    // The height of the jump is in the hips, 0.3 here, 0.55 in the tuck and 0.12 in the drop, so
    // the clip lifts the body and not the figure's object.
    const Posture spring = Posture{{"Hips", kZero, {0, 0.3f, 0}}, {"Chest", {-8, 0, 0}}, {"Head", {-10, 0, 0}},
                                   {"ArmR", {-25, 0, 125}}, {"FootR", {35, 0, 0}}}.BothSides();
    const Posture tuck = Posture{{"Hips", kZero, {0, 0.55f, 0}}, {"ArmR", {-10, 0, 110}}, {"ForearmR", {-25, 0, 0}},
                                 {"ThighR", {-60, 12, 0}}, {"ShinR", {95, 0, 0}}, {"FootR", {10, 0, 0}}}.BothSides();
    const Posture drop = Crouch(12).With(Posture{{"Hips", kZero, {0, 0.12f, 0}}, {"ArmR", {-10, 0, 80}}}.BothSides());
    const Posture land = Crouch(40).With(Posture{{"Chest", {20, 0, 0}}, {"ArmR", {-25, 0, 40}}}.BothSides());
    // Starts and ends in Stand, so that it joins on to upright clips without a jolt.
    return Clip::Once({{0, Stand()}, {0.14f, gather}, {0.28f, spring}, {0.43f, tuck}, {0.6f, drop}, {0.7f, land},
                       {0.9f, Stand()}});
}

Clip Sit() {
    // The seated shin hangs almost straight down, at -90 + 88 = -2; a pitch of 62 swings the right
    // one forward to -28.
    const Posture swing{{"Chest", {-2, 0, 2}}, {"Head", {0, 9, -4}}, {"ShinR", {62, 0, 0}}};
    return Clip::Stride(2.4f, {{0, Seated().With(swing)}, {0.6f, Seated().With({{"Chest", {3, 0, 0}}})}});
}
// clang-format on

}  // namespace Tarvo::Art::Clips
