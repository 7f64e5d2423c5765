/*
 * Defines how the knight and the archers move. Postures give the turns of a few joints, clips
 * string them together by time or lay them over stock clips, and two state machines choose among
 * the clips by triggers and flags. The clips made here start and end in one posture, Guard for the
 * knight and BowRaised for the archer, which keeps the joins between them smooth.
 */
#include "games/shield/scene/Moves.h"

#include "art/figure/Clips.h"

namespace ShieldGame {
namespace {

using namespace Tarvo;
using namespace Tarvo::Art;

// clang-format off
Posture Guard() {
    // Chest and head turn by opposite amounts, so the face stays forward.
    return {{"Chest", {0, -12, 0}}, {"Head", {0, 12, 0}}, {"ArmR", {-62, -10, 0}}, {"ForearmR", {-30, 0, 0}}};
}

Clip Catch() {
    const Posture recoil = Guard().With({{"Chest", {-10, 24, 0}}, {"ArmR", {-30, 0, 20}}, {"ForearmR", {-75, 0, 0}}});
    // Recoils in 0.08 seconds and takes 0.2 to settle back.
    return Clip::Once({{0, Guard()}, {0.08f, recoil}, {0.28f, Guard()}});
}

/// Side on, with the bow arm straight at the target.
Posture BowRaised() {
    return Postures::Crouch(10).With({{"Chest", {0, 45, 0}}, {"Head", {0, -42, 0}},
                                      {"ArmL", {-88, -35, 0}}, {"ForearmL", kZero},
                                      {"ArmR", {-80, -45, 0}}, {"ForearmR", {-20, 0, -35}}});
}

/// The string is let go after half a second, when the arrow leaves.
Clip DrawAndLoose() {
    const Posture drawn = BowRaised().With({{"Chest", {-10, 55, 0}}, {"ArmL", {-84, -45, 0}},
                                            {"ArmR", {-85, 50, 0}}, {"ForearmR", {0, 0, -140}}});
    const Posture loosed = BowRaised().With({{"Chest", {8, 45, 0}}, {"ArmR", {-85, 75, 0}}, {"ForearmR", {0, 0, -60}}});
    // The two equal keys hold the full draw still from 0.4 to 0.5; with the first alone, the arm
    // would drift forward before the release.
    return Clip::Once({{0, BowRaised()}, {0.4f, drawn}, {0.5f, drawn}, {0.58f, loosed}, {0.9f, BowRaised()}});
}
// clang-format on

Clip TakeAim() {
    return Clip::Loop(1.4f, {{0, BowRaised()}, {0.7f, BowRaised().With({{"Chest", {-4, 48, 0}}})}});
}

}  // namespace

StateMachinePtr KnightMoves() {
    // Static, so it is built on the first call and shared by later ones. The throw is limited to
    // the upper body, which leaves the legs free to go on running.
    static const StateMachinePtr machine = StateMachine("Idle", Clips::Idle().With(Guard()))
                                               .While("aiming", Clips::Aim())
                                               .While("walk", Clips::Run().With(Guard()))
                                               .Overlay("throw", Clips::Throw().Only(UpperBody()))
                                               .Overlay("Catch", Catch())
                                               // The guard stays up, or one hit would let the whole volley in.
                                               .Once("Hurt", Clips::Hurt().With(Guard()))
                                               .Hold("Die", Clips::Die())
                                               .Hold("Cheer", Clips::Cheer())
                                               .Build();
    return machine;
}

StateMachinePtr ArcherMoves() {
    // Shoot returns to Aim by itself when its clip ends, so further shots need only the Shoot
    // trigger. Going back to Idle takes a trigger of its own.
    static const StateMachinePtr machine = StateMachine("Idle", Clips::Idle())
                                               .Hold("Die", Clips::Die())
                                               .State("Aim", TakeAim())
                                               .State("Shoot", DrawAndLoose())
                                               .GoFromAny("Idle", {.when = {When::Fired("Idle")}})
                                               .Go("Idle", "Shoot", {.when = {When::Fired("Shoot")}})
                                               .Go("Idle", "Aim", {.when = {When::Fired("Aim")}})
                                               .Go("Aim", "Shoot", {.when = {When::Fired("Shoot")}})
                                               .Go("Shoot", "Aim", {.exitTime = 1})
                                               .Build();
    return machine;
}

}  // namespace ShieldGame
