/*
 * Supplies the base postures that clips refine through With. Most describe the right limbs and let
 * BothSides fill in the left; AimingArms sets each arm by itself, as the two differ.
 */
#include "art/figure/Clips.h"
#include "art/figure/Skeleton.h"

namespace Tarvo::Art::Postures {

Posture Stand() {
    return Posture{{"ArmR", {3, 0, 13}}, {"ForearmR", {-16, 0, 0}}, {"ThighR", {0, 5, 3}}, {"FootR", {0, 3, -3}}}
        .BothSides();
}

Posture Crouch(float degrees) {
    // Lowers the hips by what the bent leg loses in height, so the feet stay on the ground. At 60
    // degrees that is half the leg, and the pitches -60 + 120 - 60 = 0 keep the sole level. This
    // counts on thigh and shin being about equally long.
    const float leg = SpecOf(Bone::ThighR).at.y - SpecOf(Bone::FootR).at.y;
    const Posture legs{{"Hips", kZero, kDown * (leg * (1 - CosDeg(degrees)))},
                       {"ThighR", {-degrees, 8, 3}},
                       {"ShinR", {2 * degrees, 0, 0}},
                       {"FootR", {-degrees, 0, -3}}};
    return Stand().With(legs.BothSides());
}

Posture AimingArms() {
    return {{"ArmR", {-84, 0, 0}}, {"ForearmR", {-6, 0, 0}}, {"ArmL", {-74, 42, 0}}, {"ForearmL", {-22, 0, 14}}};
}

Posture Seated() {
    return Posture{{"Hips", kZero, {0, -0.28f, 0}},
                   {"ThighR", {-90, 7, 0}},
                   {"ShinR", {88, 0, 0}},
                   {"ArmR", {-22, 0, 8}},
                   {"ForearmR", {-42, 0, -20}}}
        .BothSides();
}

}  // namespace Tarvo::Art::Postures
