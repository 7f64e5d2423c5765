/*
 * Makes the athletes' animations from code: postures become timed clips, and AthleteMachine joins
 * the clips into states. With Pull::Whole one "pullups" trigger plays a full chin-up. Otherwise
 * each trigger climbs one of three stages, and the next one takes the chin over the bar. Clips
 * that follow each other share their end and start postures, so a change to a height or tuck has
 * to be made on both sides of the join.
 */
#include "games/pullups/scene/Moves.h"

#include <fmt/format.h>

#include "art/figure/Clips.h"
#include "games/pullups/Athlete.h"

namespace PullupsGame {
namespace {

using Art::Face;
using Art::WithFace;
using Art::Postures::Crouch;
using Art::Postures::Stand;

/// How far the body has risen after each of the first three pulls, and with the chin well over the bar.
constexpr std::array kRises{0.13f, 0.29f, 0.45f};
constexpr float kTop = 0.7f;
// A heave lasts 0.45 seconds with its kick at 0.17, so a long fade would swallow the kick.
constexpr float kQuickFade = 0.07f;

// clang-format off
/// On the bar, with the knees drawn up by a share of a full tuck. The arms matter only once the hands let go.
Posture Hanging(float rise, float tuck, float sway = 0) {
    // The head turns against the sway of the hips to stay upright. A full tuck brings the thigh to
    // -74 degrees and the shin to 97. Only right limbs are given, and BothSides copies them to the
    // left.
    return Posture{{"Hips", {-8 * tuck, 0, sway}, {0, rise, 0}}, {"Head", {-10, 0, -sway}},
                   {"ArmR", {-25, 0, 135}}, {"ThighR", {-4 - 70 * tuck, 14 * tuck, 3}},
                   {"ShinR", {22 + 75 * tuck, 0, 0}}, {"FootR", {30, 0, 0}}}.BothSides();
}

// The left leg is replaced after both sides were made alike, so that one leg kicks while the other
// stays tucked.
Posture Kicking(float rise, float tuck) {
    return Hanging(rise, tuck, 6).With({{"ThighL", {14, 0, -10}}, {"ShinL", {55, 0, 0}}});
}

Clip Dangle() {
    return Clip::Stride(2.2f, {{0, Hanging(0, 0, 3).With({{"ThighR", {-20, 0, 4}}, {"ShinL", {45, 0, 0}}})},
                               {0.55f, Hanging(0.025f, 0.05f)}});
}

/// Kicks past the new height and sags back to it.
Clip Heave(float from, float to) {
    // The height also serves as the tuck, so the knees come up as the body does. The second heave
    // starts from Hanging(0.13, 0.13), just where the first one ended, kicks to 0.38 and settles
    // at 0.29.
    return WithFace(Clip::Once({{0, Hanging(from, from)}, {0.17f, Kicking(to + 0.09f, 1)}, {0.45f, Hanging(to, to)}}),
                    Face::Angry);
}

Clip Tremble(float rise) {
    return WithFace(Clip::Stride(0.36f, {{0, Hanging(rise, rise, 1.5f)}, {0.09f, Hanging(rise - 0.012f, rise + 0.06f)}}),
                    Face::Angry);
}

Clip ChinUp(float from) {
    // The knees swing outwards for the moment of triumph, which is held from 0.3 to 0.48 seconds.
    const Posture proud = Hanging(kTop, 0.1f).With(Posture{{"ThighR", {-10, 0, 26}}}.BothSides());
    // Starts at whatever height the pull begins from: by 0.16 seconds the body is at 0.49 from a
    // dead hang, or at 0.625 from the third stage. The drop overshoots to -0.02 and ends at 0, the
    // height at which Dangle begins.
    return WithFace(Clip::Once({{0, Hanging(from, from)}, {0.16f, Hanging(Lerp(from, kTop, 0.7f), 0.9f)}, {0.3f, proud},
                                {0.48f, proud}, {0.85f, Hanging(-0.02f, 0)}, {0.95f, Hanging(0, 0)}}), Face::Grin);
}

/// Treads air, lands on the seat, shakes the stars off, gets up and jumps.
Clip Tumble(float secondsOnTheGround) {
    // The arms differ from side to side, so alternating this posture with its mirror image makes
    // the limbs thrash.
    const Posture flail = Kicking(0.05f, 0.9f).With({{"Head", {20, 0, 0}}, {"ArmR", {0, 0, 85}}, {"ArmL", {0, 0, -135}}});
    const Posture seated = Posture{{"Hips", {-14, 0, 0}, {0, -0.55f, 0}}, {"Chest", {14, 0, 0}}, {"ThighR", {-76, 22, 0}},
                                   {"ShinR", {6, 0, 0}}, {"ArmR", {28, 0, 32}}}.BothSides();
    const Posture bump = seated.With(Posture{{"Hips", {-32, 0, 0}, {0, -0.56f, 0}}, {"ThighR", {-95, 25, 0}},
                                             {"ArmR", {-20, 0, 90}}}.BothSides());
    const Posture dizzy = seated.With({{"Chest", {14, 0, 9}}, {"Head", {8, 14, 16}}});
    const Posture ready = Crouch(52).With(Posture{{"Chest", {20, 0, 0}}, {"Head", {-32, 0, 0}}, {"ArmR", {45, 0, 20}}}.BothSides());

    // Both times are built from Athlete's constants, so the clip must change with them.
    // `secondsOnTheGround` is counted from the end of the slip and so includes the drop.
    const float landing = Athlete::kSlipSeconds + Athlete::kDropSeconds;
    const float jump = Athlete::kSlipSeconds + secondsOnTheGround;
    std::vector<Keyframe> keys{{0, flail}, {0.1f, flail.Mirrored()}, {0.2f, flail}, {0.3f, flail.Mirrored()}, {landing + 0.04f, bump}};
    constexpr float kNod = 0.3f;
    // As many nods as fit before the crouch. If 2 seconds lie between landing and jump, 1.75 / 0.3
    // gives 5, the last at 1.45 after landing and the crouch at 1.88. The 0.25 held back keeps the
    // key times in rising order; with less time than that there are no nods.
    const int nods = FloorToInt((jump - landing - 0.25f) / kNod);
    for (int i = 1; i <= nods; ++i) keys.push_back({landing + kNod * static_cast<float>(i) - 0.05f, i % 2 == 0 ? dizzy : dizzy.Mirrored()});
    keys.push_back({jump - 0.12f, ready});
    keys.push_back({jump + 0.04f, Hanging(0, 0)});
    keys.push_back({jump + 0.2f, Hanging(0, 0.2f)});
    return WithFace(Clip::Once(keys), Face::Hurt);
}

Clip Flex() {
    const Posture biceps = Crouch(24).With(Posture{{"Chest", {-5, 16, 5}}, {"Head", {-6, 18, 0}},
                                                   {"ArmR", {0, 0, 80}}, {"ForearmR", {0, 0, 88}}}.BothSides());
    const Posture leap = Posture{{"Hips", kZero, {0, 0.2f, 0}}, {"Head", {-12, 0, 0}}, {"ArmR", {0, 0, 122}},
                                 {"ThighR", {-5, 0, 20}}, {"ShinR", {35, 0, 0}}, {"FootR", {25, 0, 0}}}.BothSides();
    // The arms pump from 80 to 92 degrees and back before the leap.
    return WithFace(Clip::Stride(2, {{0, biceps}, {0.2f, biceps.With(Posture{{"ArmR", {0, 0, 92}}}.BothSides())},
                                     {0.45f, biceps}, {0.72f, leap}}), Face::Grin);
}

/// Pants with the hands on the knees, until the swimwear comes.
Clip Wilt() {
    const Posture spent = Crouch(28).With(Posture{{"Chest", {34, 0, 0}}, {"Head", {4, 0, 0}}, {"ArmR", {-48, 0, 8}}}.BothSides());
    const Posture breath = spent.With({{"Chest", {22, 0, 0}}, {"Head", {-6, 0, 0}}});
    // The last key repeats the breath only to stretch the clip: Blush follows when this one ends,
    // so its length sets that moment.
    return WithFace(Clip::Once({{0, Stand()}, {0.3f, spent}, {0.6f, breath}, {0.9f, spent},
                                {Athlete::kEffectDelay + Athlete::kUndressDelay, breath}}), Face::Sad);
}

/// Knock-kneed, with the hands at the cheeks, looking round for who has seen it.
Clip Blush() {
    const Posture shy = Crouch(16).With(Posture{{"Chest", {4, 12, 0}}, {"Head", {4, 22, 6}}, {"ThighR", {-16, -24, 4}},
                                                {"ArmR", {-62, 0, 14}}, {"ForearmR", {-108, 0, 0}}}.BothSides());
    // Changes the right leg alone, after BothSides, so that one foot lifts at a time.
    const Posture step = shy.With({{"ThighR", {-44, -24, 4}}, {"ShinR", {80, 0, 0}}});
    return WithFace(Clip::Stride(1.6f, {{0, shy}, {0.22f, step}, {0.45f, shy}}), Face::Surprised);
}
// clang-format on

/// Each pull leads a stage higher, where the athlete holds on for the next.
void AddStages(StateMachine& machine, const TransitionOptions& onPull) {
    // The states from which the next pull leads upwards. ChinUp and Fall are among the first, so a
    // pull during either starts the climb again without waiting for Hang.
    std::vector<std::string> below{"Hang", "ChinUp", "Fall"};
    float height = 0;
    for (int stage = 0; stage < Count(kRises); ++stage) {
        const std::string heave = fmt::format("Heave{}", stage + 1), hold = fmt::format("Hold{}", stage + 1);
        const Clip kick = Heave(height, kRises[stage]);
        // The second stage is mirrored, so the kicking leg alternates on the way up.
        machine.State(heave, stage % 2 == 0 ? kick : kick.Mirrored()).State(hold, Tremble(kRises[stage]));
        for (const std::string& state : below) machine.Go(state, heave, onPull);
        machine.Go(heave, hold, {.exitTime = 1});
        // Both are listed, so a pull that comes before the heave has ended still leads on to the
        // next stage.
        below = {heave, hold};
        height = kRises[stage];
    }
    // After the loop these are Heave3 and Hold3, so the fourth pull is the one that goes over the
    // bar.
    for (const std::string& state : below) machine.Go(state, "ChinUp", onPull);
}

}  // namespace

StateMachinePtr AthleteMachine(Pull pull, float secondsOnTheGround) {
    StateMachine machine("Hang", Dangle());
    machine.Hold("win", Flex()).Hold("lose", Wilt()).Once("Fall", Tumble(secondsOnTheGround));
    // At `exitTime` 1 the whole of Wilt plays first.
    machine.State("Blush", Blush()).Go("lose", "Blush", {.exitTime = 1});
    if (pull == Pull::Whole) return machine.Once("pullups", ChinUp(0)).Build();

    // Begins at 0.45, the height of the last hold, so the body does not jump.
    machine.State("ChinUp", ChinUp(kRises.back()));
    AddStages(machine, {.when = {When::Fired("pullups")}, .fade = kQuickFade});
    return machine.Go("ChinUp", "Hang", {.exitTime = 1}).Build();
}

// Built once and shared by all callers, which works because it takes no parameters; AthleteMachine
// builds a new machine for each call.
StateMachinePtr FlexingMachine() {
    static const StateMachinePtr machine = StateMachine("Flex", Flex()).Build();
    return machine;
}

}  // namespace PullupsGame
