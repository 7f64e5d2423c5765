#pragma once

#include "art/figure/Outfit.h"
#include "engine/animation/StateMachine.h"

namespace Tarvo::Art {

/// Starting points for a game's own clips, and for Clip::With.
namespace Postures {
/// At ease. Build on this rather than on the rest pose, whose arms touch the body.
Posture Stand();
/// Feet flat, knees bent by twice `degrees`.
Posture Crouch(float degrees);
/// Arms only: the right straight ahead, the left supporting it.
Posture AimingArms();
/// On a seat 0.3 high, with the hips over the origin.
Posture Seated();
}  // namespace Postures

/// The figure's stock clips. All stay on the spot.
namespace Clips {
Clip Idle();
/// Its feet keep pace with about 1.4 units a second.
Clip Walk();
/// About 4 units a second.
Clip Run();
/// 0.9 s, with a hop of its own.
Clip Jump();
Clip Aim();
/// The recoil, from and to Aim; 0.3 s.
Clip Shoot();
/// Right-handed, 0.7 s, with a step forward onto the left foot and back; the event "Release" comes at 0.3 s.
Clip Throw();
/// Right-handed, 0.5 s; the event "Hit" comes at 0.2 s.
Clip Punch();
Clip Hurt();
/// Falls on its back and stays there.
Clip Die();
/// Leaps with both arms up.
Clip Cheer();
/// Pumps a fist.
Clip Cheer2();
Clip Dance();
Clip Sulk();
Clip Sit();
}  // namespace Clips

/// A Figure pulls this face while it is in the clip's state. The stock clips that need one have it.
Clip WithFace(const Clip& clip, Face face);
/// The face that such a clip's event asks for.
std::optional<Face> FaceOfEvent(std::string_view event);

/// Chest, head and arms: `machine.Overlay("Throw", Clips::Throw().Only(UpperBody()))`.
std::vector<std::string> UpperBody();

/// Every stock clip as a state of its name. Bools: Walk, Run, Aim, Sit. Triggers that play once: Jump, Shoot, Throw,
/// Punch, Hurt. Triggers that stay: Die, Cheer, Cheer2, Dance, Sulk; the trigger Idle ends those.
StateMachinePtr StockMachine();

}  // namespace Tarvo::Art
