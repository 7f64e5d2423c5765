/*
 * Models the potted plants and gives them one shared set of movements. Each look is a small tree
 * of bones: the pot carries the feet and the plant, and a cactus carries its arms. The clips
 * address these bones by name, so the names in Moves and in AddLook must agree. Meshes are
 * modelled around the point where their bone turns, which is why plants start at the soil and arms
 * at the shoulder.
 */
#include "games/plant/scene/Species.h"

#include "art/Props.h"

namespace PlantGame {
namespace {

using namespace Art;

// Just above the pot's rim, which ends at 0.53 + 0.08 = 0.61.
constexpr float kSoilHeight = 0.62f;
constexpr Color kSoil = Color::Hex(0x8A5A44);
constexpr Color kCactus = Color::Hex(0x2FBF8A);
constexpr Color kThistle = Color::Hex(0x8E4FC4);
constexpr int kTiny = 8;

/// White, to be tinted.
Model Pot() {
    // The pot's wall starts at 0.1 and not at the ground, which leaves room for the feet below.
    return Model(14)
        .Cone(0.26f, 0.36f, 0.42f, {kWhite.Darker(0.12f), kWhite}, {.at = kUp * 0.31f})
        .Cylinder(0.42f, 0.16f, kWhite, {.at = kUp * 0.53f});
}

Model Foot() {
    return Model(kTiny).Ball(0.13f, kCream, {.at = {0, 0.07f, 0.06f}, .scale = {1, 0.65f, 1.5f}});
}

// The plants stand on the soil.

Model Soil() {
    return Model(12).Dome(0.34f, kSoil, {.at = kDown * 0.02f, .scale = {1, 0.25f, 1}});
}

Model Eyes(Vec3 at) {
    // The pupil's front is at 0.05 + 0.052 = 0.102, past the white's 0.085, so it shows as a disc
    // on the eye. Only the +x eye is placed, and Mirror adds the other.
    return Model(kTiny).Ball(0.085f, kWhite, {.at = at}).Ball(0.052f, kInk, {.at = at + kForward * 0.05f}).Mirror();
}

/// Grows along +x from the origin.
Model Leaf(float length, Color color) {
    // The ball is shifted by its own radius, so its end lies on the origin and a tilt swings the
    // leaf from its base.
    return Model(kTiny).Ball(length / 2, {color.Darker(0.1f), color.Lighter(0.1f)},
                             {.at = kRight * (length / 2), .scale = {1, 0.22f, 0.58f}});
}

Model Seed() {
    return Soil()
        .Ball(0.23f, {kWood, kSand}, {.at = kUp * 0.2f, .scale = {1, 1.15f, 1}})
        .Add(Leaf(0.22f, kLeaf), {.at = kUp * 0.44f, .angles = {0, 0, 55}})
        .Add(Eyes({0.09f, 0.25f, 0.16f}));
}

Model Sprout() {
    return Soil()
        .Rod(kZero, kUp * 0.5f, 0.055f, kLeaf)
        .Add(Leaf(0.55f, kLeaf), {.at = kUp * 0.22f, .angles = {0, 0, 28}, .mirror = true})
        .Ball(0.21f, {kLeaf, kGrass.Lighter(0.3f)}, {.at = kUp * 0.62f, .scale = {1, 1.15f, 1}})
        .Add(Eyes({0.085f, 0.65f, 0.14f}));
}

Model Cactus() {
    Model spines(5);
    // A column of three spines is modelled on the back, at -z. The turns below reach 110 degrees
    // to either side of that, so the nearest columns stay 70 degrees from the front and leave the
    // face free.
    for (const float y : {0.25f, 0.5f, 0.75f}) {
        spines.Cone(0.03f, 0, 0.16f, kCream, {.at = {0, y, -0.34f}, .angles = {-90, 0, 0}});
    }
    const Model blossom = Leaf(0.2f, kPink).Around(5).Ball(0.06f, kYellow);
    Model cactus = Soil().Capsule(0.3f, 1.25f, {kCactus.Darker(0.1f), kCactus.Lighter(0.15f)}, {.at = kUp * 0.5f});
    for (const float yaw : {-110.0f, -55.0f, 0.0f, 55.0f, 110.0f}) cactus.Add(spines, {.angles = {0, yaw, 0}});
    return cactus.Add(blossom, {.at = kUp * 1.13f}).Add(Eyes({0.12f, 0.78f, 0.23f}));
}

/// The right one, from the shoulder.
Model CactusArm() {
    return Model(kTiny)
        .Rod(kZero, {0.2f, -0.04f, 0.05f}, 0.09f, kCactus)
        .Rod({0.2f, -0.04f, 0.05f}, {0.22f, 0.14f, 0.2f}, 0.09f, kCactus)
        .Ball(0.18f, kBlue, {.at = {0.22f, 0.24f, 0.28f}, .sides = 12});
}

Model CactusArmLeft() {
    // The left arm is the right one flipped in x, still with its shoulder at the origin.
    return Model().Add(CactusArm(), {.scale = {-1, 1, 1}});
}

Model Flower() {
    // The petals are laid out as a flat ring and then tipped by 92 degrees as a whole, so the
    // blossom faces +z like the eyes. The cone in front of it is the mouth that the flower shoots
    // from.
    const Model petals = Model().Add(Leaf(0.42f, kYellow.Lighter(0.15f)), {.at = kRight * 0.16f}).Around(9);
    return Soil()
        .Rod(kZero, {0, 0.8f, -0.05f}, 0.06f, kLeaf)
        .Add(Leaf(0.5f, kLeaf), {.at = kUp * 0.15f, .angles = {0, 0, 22}, .mirror = true})
        .Add(petals, {.at = kUp * 0.88f, .angles = {92, 0, 0}})
        .Ball(0.2f, kLeaf, {.at = {0, 0.87f, -0.05f}, .scale = {1, 1, 0.7f}})
        .Ball(0.28f, kOrange, {.at = {0, 0.88f, 0.09f}, .scale = {1, 1, 0.55f}})
        .Cone(0.05f, 0.11f, 0.24f, kCream, {.at = {0, 0.79f, 0.32f}, .angles = {90, 0, 0}})
        .Add(Eyes({0.11f, 0.98f, 0.19f}));
}

Model Weed() {
    const Model teeth =
        Model(5).Cone(0.07f, 0, 0.18f, kWhite, {.at = {0, -0.06f, 0.35f}, .angles = {180, 0, 0}}).Around(10);
    // Three thorns stand 120 degrees apart. The skull adds them turned by 60, which puts one at
    // the back and none between the eyes.
    const Model thorns =
        Model(5).Cone(0.07f, 0, 0.24f, kYellow, {.at = {0, 0.38f, 0.24f}, .angles = {30, 0, 0}}).Around(3);
    const Model skull =
        Model(12)
            .Dome(0.43f, {kRed, kCoral})
            .Add(teeth)
            .Add(thorns, {.angles = {0, 60, 0}})
            .Add(Eyes({0.15f, 0.19f, 0.32f}))
            .Rod({0.05f, 0.25f, 0.38f}, {0.26f, 0.34f, 0.28f}, 0.03f, kInk, {.sides = 6, .mirror = true});
    const Model leaves = Model().Add(Leaf(0.6f, kThistle), {.angles = {0, 0, 25}}).Around(5);
    return Soil()
        .Rod(kZero, {0, 0.5f, -0.08f}, 0.09f, kThistle)
        .Add(leaves, {.at = kUp * 0.04f})
        .Dome(0.39f, kRed.Darker(0.25f), {.at = {0, 0.62f, 0.02f}, .angles = {192, 0, 0}, .scale = {1, 0.7f, 1}})
        .Add(skull, {.at = kUp * 0.78f, .angles = {-16, 0, 0}});
}

const MeshPtr& MeshFor(Species species) {
    switch (species) {
        case Species::Seed: return MeshOf<Seed>();
        case Species::Sprout: return MeshOf<Sprout>();
        case Species::Cactus: return MeshOf<Cactus>();
        case Species::Flower: return MeshOf<Flower>();
        // Weed leaves the switch for the return at the end, so the function returns a mesh on
        // every path.
        case Species::Weed: break;
    }
    return MeshOf<Weed>();
}

// One machine serves every species, although only a cactus has arms. Postures give offsets from a
// bone's rest pose, and an empty posture is that rest pose.
StateMachinePtr Moves() {
    const Posture sway{{"Plant", {0, 0, 6}}, {"ArmR", {-12, 0, 0}}};
    const Posture step{{"Pot", {4, 0, 7}},
                       {"Plant", {-8, 0, -9}},
                       {"FootR", {-25, 0, 0}, {0, 0.05f, 0.2f}},
                       {"FootL", {25, 0, 0}, {0, 0, -0.2f}},
                       {"ArmR", {45, 0, 0}, {0, 0, 0.15f}}};
    // The bound comes at 0.1 seconds, a quarter of the way through the 0.4 second stride, and
    // lifts the pot between steps.
    const Posture bound{{"Pot", {4, 0, 0}, kUp * 0.12f}};
    const Clip run = Clip::Stride(0.4f, {{0, step}, {0.1f, bound}});

    const Posture crouch{{"Pot", kZero, kZero, {1.1f, 0.85f, 1.1f}}};
    const Posture leap = Posture{{"Pot", kZero, kUp * 0.6f}, {"ArmR", {-40, 0, 30}}}.BothSides();
    const Posture spit{{"Plant", {18, 0, 0}, kZero, {1.15f, 1, 1.3f}}};
    const Posture reel =
        Posture{{"Pot", {-16, 0, 0}}, {"Plant", {-22, 0, 0}}, {"ArmR", {70, 0, 0}, {0, 0, 0.3f}}}.BothSides();
    const Posture lunge{{"Plant", {22, 0, 0}}};
    const Posture thrown{{"Pot", {-50, 0, 15}, kUp * 0.6f}};
    // The pot ends on its side, raised by 0.33 so that its round wall does not sink into the
    // ground, while the plant shrinks to 0.6.
    const Posture wilted{{"Pot", {-85, 0, 25}, kUp * 0.33f, Vec3(0.85f)}, {"Plant", {-10, 0, 20}, kZero, Vec3(0.6f)}};

    return StateMachine("Idle", Clip::Stride(1.5f, {{0, sway}}))
        .While("Run", run)
        .While("Walk", run)
        .While("Cheer", Clip::Loop(0.55f, {{0, crouch}, {0.27f, leap}}))
        .Once("Attack", Clip::Once({{0, {}}, {0.06f, spit}, {0.35f, {}}}))
        .Once("Hurt", Clip::Once({{0, {}}, {0.1f, reel}, {0.32f, lunge}, {0.45f, {}}}))
        .Hold("Die", Clip::Once({{0, {}}, {0.2f, thrown}, {0.5f, wilted}}))
        .Build();
}

Object& AddBone(Object& parent, const char* name, const MeshPtr& mesh, Vec3 at, Color tint = kWhite) {
    Object& bone = Place(parent, mesh, at, 0, 1, {.color = tint, .glow = 0.28f});
    // The clips find the bone by this name.
    bone.name = name;
    return bone;
}

}  // namespace

Animator& AddLook(Object& parent, Species species, Color pot) {
    // Built on the first call and shared by all later looks.
    static const StateMachinePtr moves = Moves();
    Object& look = parent.AddChild("Look").SetLocalScale(1.15f);
    Object& body = AddBone(look, "Pot", MeshOf<Pot>(), kZero, pot);
    AddBone(body, "FootL", MeshOf<Foot>(), kLeft * 0.17f);
    AddBone(body, "FootR", MeshOf<Foot>(), kRight * 0.17f);
    // With its origin at soil level, the plant leans from the pot's rim and not from the ground.
    Object& plant = AddBone(body, "Plant", MeshFor(species), kUp * kSoilHeight);
    if (species == Species::Cactus) {
        AddBone(plant, "ArmL", MeshOf<CactusArmLeft>(), {-0.25f, 0.45f, 0});
        AddBone(plant, "ArmR", MeshOf<CactusArm>(), {0.25f, 0.45f, 0});
    }
    return look.Add<Animator>(moves);
}

}  // namespace PlantGame
