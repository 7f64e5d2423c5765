/*
 * Builds the clips of a table tennis player and joins them into one state machine. A clip is a
 * list of timed poses built on Trunk, which sets knees, chest and head, with offsets added for the
 * markers "Blade" and "Palm". Those offsets count from kContactPoint, so a blade without one sits
 * exactly there. The three strokes share Swing for their timing, while the serve takes its own
 * from kTossAt and kTossToSwing.
 */
#include "games/pingpong/scene/Strokes.h"

#include "art/figure/Clips.h"

namespace PingpongGame {
namespace {

using Art::Face;
using Art::Postures::Crouch;

/// Knees bent by `crouch`, the trunk turned right by `twist` and bowed by `bow`, and the eyes still on the table.
Posture Trunk(float crouch, float twist, float bow = 10) {
    // The head undoes the whole bow but only 0.7 of the twist: for a twist of 48 it turns back by
    // 33.6.
    return Crouch(crouch).With({{"Chest", {bow, twist, 0}}, {"Head", {-bow, -0.7f * twist, 0}}});
}

// clang-format off
Posture Ready(float crouch = 20) {
    // Carries the hands along with the knees: crouch 26 gives -0.024 and lowers both markers,
    // crouch 14 gives +0.024 and lifts them.
    const float dip = (20 - crouch) * 0.004f;
    return Trunk(crouch, 6).With({{"Blade", {15, -10, -25}, {0.02f, -0.08f + dip, -0.04f}},
                                  {"Palm", kZero, {-0.76f, -0.3f + dip, -0.1f}}});
}

Clip Bounce() {
    return Clip::Loop(0.6f, {{0, Ready(14)}, {0.3f, Ready(26)}});
}

Clip SideStep() {
    // Thigh, shin and foot pitch by -16, 32 and -16, which add up to 0, so the sole stays level
    // while the knee bends.
    const Posture apart = Posture{{"ThighR", {-16, 0, 22}}, {"ShinR", {32, 0, 0}}, {"FootR", {-16, 0, -20}}}.BothSides();
    return Clip::Loop(0.26f, {{0, Ready(24).With(apart)}, {0.13f, Ready(6)}});
}

Posture WoundUp() {
    // This offset puts the blade at (0.80, 0.97, -0.20), to the right of the contact point and
    // well behind it.
    return Trunk(28, 48).With({{"Blade", {10, 60, -80}, {0.36f, -0.2f, -0.68f}}, {"Palm", kZero, {-0.4f, -0.12f, 0}}});
}

/// From and back to the ready stance, with the blade on the ball at kContactAt.
Clip Swing(const Posture& back, const Posture& contact, const Posture& through) {
    // The keys fall at 0, 0.18, 0.3, 0.41 and 0.7 s, and the swish at 0.2 s, just after the blade
    // starts forward. The first key already has the body of `back`, with the blade still on its
    // way. kContactAt must stay above 0.12, or the second key would no longer come after the
    // first.
    return Clip::Once({{0.0f, back.With({{"Blade", {10, 20, -45}, {0.2f, -0.12f, -0.3f}}})}, {kContactAt - 0.12f, back},
                       {kContactAt, contact}, {kContactAt + 0.11f, through}, {kContactAt + 0.4f, Ready()}})
        .WithEvent(kContactAt - 0.1f, "Swish");
}

Clip Drive() {
    // The trunk unwinds from 48 through 0 to -42, so it is square to the table at the contact.
    return Swing(WoundUp(),
                 Trunk(16, 0).With({{"Blade", {12, 0, -55}}, {"Palm", kZero, {-0.85f, -0.25f, -0.25f}}}),
                 Trunk(8, -42).With({{"Blade", {30, -55, 15}, {-0.6f, 0.34f, 0.1f}}, {"Palm", kZero, {-0.9f, -0.35f, -0.65f}}}));
}

/// From far below to above the head, off the ground.
Clip ForehandLoop() {
    const Posture back = Trunk(42, 62, 22).With({{"Blade", {0, 70, -125}, {0.26f, -0.62f, -0.75f}},
                                                 {"Palm", kZero, {-0.35f, -0.25f, 0}}});
    const Posture contact = Trunk(14, 4).With({{"Blade", {30, -20, -70}}, {"Palm", kZero, {-0.9f, -0.15f, -0.3f}}});
    // The hips' lift of 0.16 belongs to this pose alone, so the leap starts at the contact and
    // peaks 0.11 s later.
    const Posture through = Trunk(0, -58, -8).With({{"Hips", {0, -20, 0}, {0, 0.16f, 0}}, {"ShinR", {70, 0, 0}},
                                                    {"Blade", {35, -80, 25}, {-0.85f, 0.7f, 0.05f}},
                                                    {"Palm", kZero, {-0.85f, -0.1f, -0.9f}}});
    return Art::WithFace(Swing(back, contact, through), Face::Angry);
}

/// From the left hip out to the right, with both arms flung wide.
Clip BackhandFlick() {
    // The twist is negative, the reverse of the forehand's, and the blade crosses from x = -0.28
    // through 0.44 to 0.94.
    const Posture back = Trunk(36, -45, 20).With({{"Blade", {0, -50, 95}, {-0.72f, -0.35f, -0.1f}},
                                                  {"Palm", kZero, {-0.85f, -0.35f, -0.6f}}});
    const Posture contact = Trunk(16, 0).With({{"Blade", {15, 15, 40}}, {"Palm", kZero, {-0.95f, -0.25f, -0.45f}}});
    const Posture through = Trunk(4, 36, -6).With({{"ThighL", {15, 0, -22}}, {"ShinL", {45, 0, 0}},
                                                   {"Blade", {15, 60, -45}, {0.5f, 0.42f, -0.35f}},
                                                   {"Palm", kZero, {-1.1f, 0.05f, -0.4f}}});
    return Art::WithFace(Swing(back, contact, through), Face::Angry);
}

/// Lets go of the ball just below the contact point, watches it, and waits wound up for the swing.
Clip Serve() {
    // Shared by the poses up to swingAt, so the blade keeps still while the other hand tosses.
    const BonePose blade{"Blade", {10, 40, -55}, {0.28f, -0.12f, -0.5f}};
    const Posture offer = Trunk(22, 42, 16).With({blade, {"Palm", kZero, {-0.14f, -0.26f, -0.02f}}});
    const Posture dip = Trunk(36, 44, 22).With({blade, {"Palm", kZero, {-0.12f, -0.42f, 0}}});
    const Posture release = Trunk(14, 44, 8).With({blade, {"Palm", kZero, {-0.06f, -0.13f, 0}}});
    const Posture watch = Trunk(4, 36, -6).With({blade, {"Head", {-22, -8, 0}}, {"Palm", kZero, {-0.42f, 0.25f, -0.05f}}});
    // 0.55 + 0.7 puts this at 1.25 s. The last two keys differ only in the blade, which draws back
    // by 1.45 s.
    const float swingAt = kTossAt + kTossToSwing;
    return Clip::Once({{0, Ready()}, {0.2f, offer}, {kTossAt - 0.15f, dip}, {kTossAt, release}, {kTossAt + 0.25f, watch},
                       {swingAt, WoundUp().With({blade})}, {swingAt + 0.2f, WoundUp()}});
}

/// Throws up its arms, stamps, and shakes its head.
Clip Fail() {
    const Posture aghast = Trunk(2, 0, -14).With({{"Head", {-18, 0, 0}}, {"ThighR", {-55, 0, 8}}, {"ShinR", {70, 0, 0}},
                                                  {"Blade", {-10, 0, -25}, {0.22f, 0.55f, -0.42f}},
                                                  {"Palm", kZero, {-0.98f, 0.32f, -0.42f}}});
    const Posture slump = Trunk(24, 0, 26).With({{"Blade", {30, 0, -150}, {0.06f, -0.75f, -0.2f}},
                                                 {"Palm", kZero, {-0.76f, -0.58f, -0.25f}}});
    // Both build on `slump`, so only the head moves between them.
    const Posture left = slump.With({{"Head", {10, -28, 0}}}), right = slump.With({{"Head", {10, 28, 0}}});
    // The repeated pose holds the raised knee from 0.22 to 0.4 s; it comes down by 0.6 s as the
    // stamp.
    return Art::WithFace(Clip::Once({{0, Ready()}, {0.22f, aghast}, {0.4f, aghast}, {0.6f, left}, {0.85f, right},
                                     {1.1f, left}, {1.35f, right}, {1.8f, Ready()}}), Face::Hurt);
}
// clang-format on

}  // namespace

StateMachinePtr PlayerMachine() {
    // A static local, so the clips are built once, on the first call, and every caller shares the
    // machine.
    static const StateMachinePtr machine = StateMachine("Ready", Bounce())
                                               .While("step", SideStep(), 0.06f)
                                               .Once("serve", Serve())
                                               .Once("shoot", Drive())
                                               .Once("slap1", ForehandLoop())
                                               .Once("slap2", BackhandFlick())
                                               .Once("fail", Fail())
                                               .Hold("win", Art::Clips::Cheer())
                                               .Hold("lose", Art::Clips::Sulk())
                                               .Build();
    return machine;
}

}  // namespace PingpongGame
