// Dealing blows and taking them. Pitch swings a hanging limb backward; roll lifts a right one outward.
#include <cmath>

#include "art/figure/Clips.h"
#include "art/figure/Skeleton.h"

namespace Tarvo::Art::Clips {

using namespace Postures;

// clang-format off
namespace {

/// Left foot forward.
Posture Braced() {
    return Stand().With({{"Hips", kZero, {0, -0.04f, 0}},
                         {"ThighL", {-28, 0, -7}}, {"ShinL", {28, 0, 0}}, {"FootL", {0, 0, 7}},
                         {"ThighR", {10, 12, 7}}, {"ShinR", {18, 0, 0}}, {"FootR", {-26, 0, -7}}});
}

Posture Aiming() {
    return Braced().With(AimingArms()).With({{"Head", {2, 0, -5}}});
}

/// The upper body `share` of the way from one posture to the other, for a key between two others.
Posture UpperMix(const Posture& from, const Posture& to, float share) {
    Posture mixed;
    for (const std::string& bone : UpperBody()) {
        const BonePose a = from.Of(bone), b = to.Of(bone);
        mixed = mixed.With({{bone, Lerp(a.angles, b.angles, share), Lerp(a.offset, b.offset, share)}});
    }
    return mixed;
}

/// The angle in degrees facing side `opposite` of a triangle with sides `a`, `b` and `opposite`.
float AngleFacing(float opposite, float a, float b) {
    return Degrees(std::acos(Clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1, 1)));
}

/// A leg whose hip the hips' offset `hips` has moved, its ankle `ahead` of and `rise` above where it stands at rest,
/// knee forward, the sole level or its toes `toesDown` degrees down. Solved in the side view, so the thigh's turn out
/// of Stand moves to the foot: a knee that bends in a turned plane would carry the ankle sideways.
Posture LegTo(Bone thighBone, Vec3 hips, float ahead, float rise = 0, float toesDown = 0) {
    const Bone shinBone = static_cast<Bone>(static_cast<int>(thighBone) + 1);
    const Bone footBone = static_cast<Bone>(static_cast<int>(thighBone) + 2);
    const float thigh = SpecOf(thighBone).at.y - SpecOf(shinBone).at.y;
    const float shin = SpecOf(shinBone).at.y - SpecOf(footBone).at.y;
    const float forward = ahead - hips.z, down = thigh + shin + hips.y - rise;
    const float reach = std::min(std::hypot(forward, down), thigh + shin);
    // Forward of straight down, in degrees; a leg swings forward with negative pitch.
    const float swing = Degrees(std::atan2(forward, down)) + AngleFacing(shin, thigh, reach);
    const float knee = 180 - AngleFacing(reach, thigh, shin);
    const Vec3 standThigh = Stand().Of(SpecOf(thighBone).name).angles;
    const Vec3 standFoot = Stand().Of(SpecOf(footBone).name).angles;
    return {{SpecOf(thighBone).name, {-swing, 0, standThigh.z}},
            {SpecOf(shinBone).name, {knee, 0, 0}},
            {SpecOf(footBone).name, {swing - knee + toesDown, standFoot.y + standThigh.y, standFoot.z}}};
}

/// The hips moved by `hips` over the right foot, which stays where it stands at rest, and the left foot placed as
/// LegTo places it.
Posture Stepping(Vec3 hips, float ahead, float rise = 0, float toesDown = 0) {
    return Stand()
        .With({{"Hips", kZero, hips}})
        .With(LegTo(Bone::ThighR, hips, 0))
        .With(LegTo(Bone::ThighL, hips, ahead, rise, toesDown));
}

}  // namespace

Clip Aim() {
    return Clip::Loop(1.8f, {{0, Aiming()}, {0.9f, Aiming().With({{"Chest", {-2, 0, 0}}, {"Head", {4, 0, -7}}})}});
}

Clip Shoot() {
    const Posture kick = Aiming().With({{"Chest", {-10, 4, 0}}, {"Head", {-2, 0, -3}}, {"ArmR", {-78, 0, 0}},
                                        {"ForearmR", {-36, 0, 0}}, {"ForearmL", {-42, 0, 14}}});
    return Clip::Once({{0, Aiming()}, {0.06f, kick}, {0.3f, Aiming()}});
}

Clip Throw() {
    // A step forward with the left foot, the throw over it, and a step back. The right foot stays where it stands;
    // the hips travel toward the front foot instead. Each foot leaves the ground and lands on it nearly straight up
    // and down, tipping on its toes or heel, so that neither slides.
    constexpr float kStride = 0.24f;
    const Posture windUpArms{{"Chest", {-12, 42, 0}}, {"Head", {4, -36, 0}},
                             {"ArmR", {-115, 75, 0}}, {"ForearmR", {-70, 0, 0}},
                             {"ArmL", {-72, -25, 0}}, {"ForearmL", {-20, 0, 0}}};
    const Posture releaseArms{{"Chest", {10, -14, 0}}, {"Head", {-8, 12, 0}},
                              {"ArmR", {-122, 26, 0}}, {"ForearmR", {-12, 0, 0}},
                              {"ArmL", {0, 0, -30}}, {"ForearmL", {-60, 0, 0}}};
    const Posture followArms{{"Chest", {24, -36, 0}}, {"Head", {-16, 28, 0}}, {"ArmR", {-55, -5, 0}},
                             {"ArmL", {35, 0, -28}}, {"ForearmL", {-55, 0, 0}}};
    const Posture lift = Stepping({0, -0.015f, 0}, 0.02f, 0.1f, 10).With(UpperMix(Stand(), windUpArms, 0.42f));
    const Posture reach = Stepping({0, -0.03f, 0.03f}, kStride, 0.03f, -12).With(UpperMix(Stand(), windUpArms, 0.9f));
    const Posture windUp = Stepping({0, -0.04f, 0.05f}, kStride).With(windUpArms);
    const Posture release = Stepping({0, -0.05f, 0.11f}, kStride).With(releaseArms);
    const Posture follow = Stepping({0, -0.065f, 0.15f}, kStride).With(followArms);
    const Posture pushBack = Stepping({0, -0.04f, 0.06f}, kStride).With(UpperMix(followArms, Stand(), 0.24f));
    const Posture heelOff = Stepping({0, -0.03f, 0.03f}, kStride - 0.01f, 0.035f, 15)
                                .With(UpperMix(followArms, Stand(), 0.55f));
    const Posture lifted = Stepping({0, -0.015f, 0}, 0.05f, 0.08f, 5).With(UpperMix(followArms, Stand(), 0.84f));
    return Clip::Once({{0, Stand()}, {0.09f, lift}, {0.16f, reach}, {0.2f, windUp}, {0.3f, release},
                       {0.42f, follow}, {0.51f, pushBack}, {0.57f, heelOff}, {0.63f, lifted}, {0.7f, Stand()}})
        .WithEvent(0.3f, "Release");
}

Clip Punch() {
    const Posture guard = Braced().With(Posture{{"ArmR", {-25, 0, 16}}, {"ForearmR", {-105, 0, 0}}}.BothSides());
    const Posture cocked = guard.With({{"Chest", {-4, 32, 0}}, {"Head", {4, -26, 0}}, {"ArmR", {38, 0, 28}}});
    const Posture blow = guard.With({{"Hips", kZero, {0, -0.05f, 0}}, {"Chest", {14, -36, 0}}, {"Head", {-8, 30, 0}},
                                     {"ArmR", {-100, 30, 0}}, {"ForearmR", {-4, 0, 0}}, {"ArmL", {22, 0, -22}}});
    return Clip::Once({{0, guard}, {0.11f, cocked}, {0.2f, blow}, {0.27f, blow}, {0.5f, guard}}).WithEvent(0.2f, "Hit");
}

Clip Hurt() {
    const Posture struck = Crouch(14).With(Posture{{"Chest", {-24, 8, 0}}, {"Head", {-16, 0, 8}},
                                                   {"ArmR", {-35, 0, 50}}, {"ForearmR", {-45, 0, 0}}}.BothSides());
    const Posture doubled = Crouch(26).With(Posture{{"Chest", {20, 0, 0}}, {"Head", {12, 0, -5}},
                                                    {"ArmR", {-20, -25, 12}}, {"ForearmR", {-80, 0, 0}}}.BothSides());
    return WithFace(Clip::Once({{0, Stand()}, {0.08f, struck}, {0.25f, doubled}, {0.48f, Stand()}}), Face::Hurt);
}

Clip Die() {
    const Posture struck = Posture{{"Hips", {-14, 0, 0}, {0, 0, -0.15f}}, {"Chest", {-18, 0, 0}},
                                   {"Head", {-18, 0, 0}}, {"ArmR", {-40, 0, 60}}, {"ForearmR", {-35, 0, 0}}}.BothSides();
    const Posture falling = Posture{{"Hips", {-58, 0, 0}, {0, -0.25f, -0.33f}}, {"Head", {14, 0, 0}},
                                    {"ArmR", {-65, 20, 40}}, {"ThighR", {-16, 0, 8}}, {"ShinR", {38, 0, 0}}}.BothSides();
    const Posture flat = Posture{{"Hips", {-88, 0, 0}, {0, -0.53f, -0.4f}}, {"Chest", {5, 0, 0}}, {"Head", {14, 24, 0}},
                                 {"ArmR", {12, 0, 72}}, {"ForearmR", {0, 0, 25}},
                                 {"ThighR", {4, 0, 16}}, {"FootR", {18, 20, 0}}}.BothSides();
    const Posture landed = flat.With(
        Posture{{"Head", {22, 0, 0}}, {"ArmR", {-25, 0, 70}}, {"ThighR", {-45, 0, 12}}, {"ShinR", {20, 0, 0}}}.BothSides());
    const Posture bounce = landed.With({{"Hips", {-92, 0, 0}, {0, -0.47f, -0.4f}}});
    return WithFace(Clip::Once({{0, Stand()}, {0.12f, struck}, {0.34f, falling}, {0.5f, landed}, {0.62f, bounce},
                                {0.85f, flat}}), Face::Hurt);
}
// clang-format on

}  // namespace Tarvo::Art::Clips
