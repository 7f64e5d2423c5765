#include "games/jelvo/scene/Arena.h"

#include "art/Palette.h"
#include "art/Props.h"
#include "engine/scene/Scene.h"
#include "games/jelvo/scene/Layers.h"
#include "games/jelvo/scene/Sweets.h"

namespace JelvoGame {
namespace {

using namespace Art;

constexpr float kWallHeight = 24;
constexpr float kCeilingHeight = 17;
constexpr float kPipeHeight = 8.2f;
constexpr float kPostRadius = 0.42f;

/// A row of biscuits for the cannon to roll on.
Model Track() {
    constexpr Color kBiscuit = Color::Hex(0xF6C987);
    Model track;
    track.Box({30, 0.3f, 3.3f}, kWhite, {.at = {0, -0.3f, 0}, .round = 0.14f});
    for (int i = -9; i <= 9; ++i) {
        const float x = 1.5f * static_cast<float>(i);
        track.Box({1.44f, 0.3f, 2.6f}, i % 2 == 0 ? kBiscuit : kBiscuit.Lighter(0.3f),
                  {.at = {x, -0.15f, 0}, .round = 0.1f});
        for (const float z : {-0.8f, 0.0f, 0.8f}) {
            for (const float hole : {-0.32f, 0.32f}) {
                track.Add(Shapes::Disc(0.08f, Shapes::kLow), kBiscuit.Darker(0.18f), {.at = {x + hole, 0.01f, z}});
            }
        }
    }
    return track;
}

/// The right wall, with its inner face at x = 0: a stick of rock that a pipe runs through.
Model Post() {
    return Model()
        .Add(StripedStick(kPostRadius, kWallHeight, kCoral.Lighter(0.1f)), {.at = {kPostRadius, 0, 0}})
        .Cylinder(0.6f, 0.5f, kMint, {.at = {kPostRadius + 0.1f, 0.2f, 0}, .round = 0.18f})
        .Cylinder(1.05f, 8, kMint, {.at = {4.1f, kPipeHeight, 0}, .angles = {0, 0, 90}, .sides = Shapes::kHigh})
        .Cylinder(1.25f, 0.45f, kMint.Lighter(0.45f),
                  {.at = {0.1f, kPipeHeight, 0}, .angles = {0, 0, 90}, .round = 0.16f, .sides = Shapes::kHigh})
        .Cylinder(1, 0.05f, kMint.Darker(0.45f),
                  {.at = {-0.12f, kPipeHeight, 0}, .angles = {0, 0, 90}, .sides = Shapes::kHigh});
}

Collider& AddBlock(Object& block, Vec3 size, Vec3 center) {
    block.tag = "Wall";
    return block.SetLayer(kWalls).Add<BoxCollider>(size, center);
}

/// `side` is -1 or 1. The manager sets the wall's x, and its spawn point goes with it.
Object& AddWall(JelvoGameManager& manager, float side) {
    Object& wall = Scene::Add("Wall");
    // A blob that comes too soon after the floor gets no push, and would hug the wall without this bounce.
    AddBlock(wall, {2 * manager.blockWidth, 2 * kWallHeight, 10}, kZero).SetBounciness(0.4f).SetFriction(0);
    const float face = -side * manager.blockWidth;
    Place(wall, MeshOf<Post>(), {face, 0, 0}, side > 0 ? 0 : 180, 1,
          {.glow = 0.25f, .gloss = 0.7f, .castsShadow = false});
    manager.initPoses.emplace_back(wall.AddChild("SpawnPoint", {face + side * 0.55f, kPipeHeight, 0}));
    return wall;
}

}  // namespace

void AddArena(JelvoGameManager& manager) {
    // A newcomer who has not moved yet sees the first blob land beside the cannon and then pass over the gun.
    manager.initSpeed = 1;
    // An empty arena is refilled at once, so the longer wait only spares those who fall behind.
    manager.spawnDelay = 7;

    Object& floor = Scene::Add("Floor");
    AddBlock(floor, {40, 4, 40}, {0, -2, 0});
    Place(floor, MeshOf<Track>());
    manager.leftBlock = AddWall(manager, -1);
    manager.rightBlock = AddWall(manager, 1);

    Scene::Add("Ceiling", {0, kCeilingHeight + 2, 0}).SetLayer(kCeiling).Add<BoxCollider>(Vec3{40, 4, 10});
    Scene::Add("DeadZone", {0, -12, 0}).SetLayer(kWalls).Add<BoxCollider>(Vec3{200, 10, 10}).SetTrigger();
}

}  // namespace JelvoGame
