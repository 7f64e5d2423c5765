/*
 * Models a chest from simple shapes and gives it a collider, its motions and a coin burst. The
 * motions find the parts by the names "Tub" and "Lid", and LootBox finds the states by theirs, so
 * these strings must agree. The lid is a child of the tub, so a squash or hop of the tub carries
 * it along.
 */
#include "samples/loot-chest/scene/Chest.h"

#include "art/Props.h"
#include "art/effects/Effects.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Scene.h"

namespace LootChestSample {
namespace {

using namespace Art;

constexpr Vec3 kSize{1.4f, 0.75f, 1};

// Stands on its origin. The gold layer tops out at 0.76, just above the rim at 0.75, so the tub
// looks full.
MeshPtr Tub(Color paint) {
    return Model()
        .Box(kSize, paint, {.at = kUp * (kSize.y / 2)})
        .Box({kSize.x - 0.2f, 0.06f, kSize.z - 0.2f}, kGold, {.at = kUp * (kSize.y - 0.02f)})
        .Box({0.16f, kSize.y + 0.02f, kSize.z + 0.06f}, kGold, {.at = {0.45f, kSize.y / 2, 0}, .mirror = true})
        .Build();
}

/// Hinged at its origin, along its back edge.
MeshPtr Lid(Color paint) {
    // Ten points of a half ellipse, 1 wide and 0.4 high. The width equals kSize.z, so the two must
    // change together.
    Outline arch;
    for (int degrees = 0; degrees <= 180; degrees += 20)
        arch.emplace_back(0.5f * CosDeg(static_cast<float>(degrees)), 0.4f * SinDeg(static_cast<float>(degrees)));
    // Half a depth forward puts the back edge at the origin, where the lid turns.
    const Vec3 middle = kForward * (kSize.z / 2);
    return Model()
        .Extrude(arch, kSize.x, paint.Lighter(0.15f), {.at = middle, .angles = {0, 90, 0}, .round = 0.04f})
        .Extrude(arch, 0.16f, kGold,
                 {.at = middle + kRight * 0.45f, .angles = {0, 90, 0}, .scale = {1.07f, 1.08f, 1}, .mirror = true})
        .Box({0.26f, 0.32f, 0.1f}, kGold, {.at = kForward * (kSize.z + 0.02f)})
        .Ball(0.05f, kInk, {.at = kForward * (kSize.z + 0.06f), .sides = 8})
        .Build();
}

// "Open" swings the lid to 122 degrees and settles at 105, and "Close" starts from that same 105,
// so the lid does not jump between them.
StateMachinePtr Motions() {
    const Posture squat{{"Tub", kZero, kZero, {1.1f, 0.86f, 1.1f}}};
    const Posture hop{{"Tub", {0, 0, 4}, kUp * 0.22f}, {"Lid", {-9, 0, 0}}};
    // Negated, since a negative turn about x lifts the front edge.
    const auto lid = [](float degrees) { return Posture{{"Lid", {-degrees, 0, 0}}}; };
    return StateMachine("Shut", Clip::Still())
        .While("bounce", Clip::Loop(1.3f, {{0, {}}, {0.15f, squat}, {0.35f, hop}, {0.55f, squat}, {0.7f, {}}}))
        .State("Open", Clip::Once({{0, {}}, {0.15f, squat}, {0.4f, lid(122)}, {0.55f, lid(105)}}))
        .State("Close", Clip::Once({{0, lid(105)}, {0.3f, squat}, {0.45f, {}}}))
        .Build();
}

}  // namespace

Object& AddChest(Vec3 at, Color paint) {
    // Built once and shared by all chests.
    static const StateMachinePtr motions = Motions();
    Object& chest = Scene::Add("Chest", at);
    // Covers the tub and the closed lid, 0.75 + 0.4 high, from the ground up to 1.2.
    chest.Add<BoxCollider>(WithY(kSize, 1.2f), kUp * 0.6f);
    chest.Add<Animator>(motions);

    const Material look{.glow = 0.15f};
    Object& tub = Place(chest, Tub(paint), kZero, 0, 1, look);
    tub.name = "Tub";
    // The hinge sits at the top of the tub's back edge.
    Place(tub, Lid(paint), {0, kSize.y, -kSize.z / 2}, 0, 1, look).name = "Lid";

    // LootBox takes the first effect below the chest as its coins, so another one added before
    // this would play instead.
    AddParticles(chest, "Coins",
                 {.burst = 22,
                  .offset = kUp * kSize.y,
                  .spread = {4, 24},
                  .speed = {5, 8},
                  .lifetime = {1.5f, 2},
                  .gravity = kDown * 14.0f,
                  .spin = {200, 500},
                  .floor = 0.1f,
                  .size = 0.34f,
                  .sizeOverLife = {1, 1, 1, 1, 0},
                  .mesh = MeshOf<Coin>(),
                  .facing = Facing::Tumble,
                  .material = {.glow = 0.3f}});
    return chest;
}

}  // namespace LootChestSample
