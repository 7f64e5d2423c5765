/*
 * Builds the machine in two objects: "Stand" holds the side walls and the still meshes in world
 * space, and "Blender" holds the floor, the knives and the juice, measured from the jar's floor.
 * The three corner points shared by walls, canes, frame and glass keep what is seen in line with
 * what the pieces collide with. AddBlender puts it all together and returns the FruitBlender
 * component of the second object.
 */
#include "games/slice/scene/Blender.h"

#include "art/Palette.h"
#include "art/Props.h"
#include "engine/scene/Scene.h"
#include "games/slice/WaterSpawner.h"
#include "games/slice/scene/JuiceView.h"

namespace SliceGame {
namespace {

// The right-hand side of the way down, from the outside in.
constexpr Vec2 kChuteTop{4.75f, 7.1f}, kJarRim{1.85f, 5.2f}, kJarFoot{1.45f, 2};
constexpr float kJarDepth = 0.5f;  // As a share of its width.
constexpr float kWallHeight = 40;
constexpr Color kBamboo = Color::Hex(0xE9C46F);

Model Base() {
    Model base(Shapes::kHigh);
    // The cream cylinder is 0.36 high and centred 0.18 below the jar's foot, so its top meets the
    // foot exactly. The knob and buttons sit at negative z, the side that faces the viewer.
    base.Box({4.3f, 0.3f, 2.6f}, Art::kInk.Lighter(0.2f), {.at = {0, 0.15f, 0}})
        .Box({3.9f, 1.5f, 2.3f}, {Art::kCoral.Darker(0.1f), Art::kCoral.Lighter(0.1f)},
             {.at = {0, 0.95f, 0}, .round = 0.5f})
        .Cylinder(kJarFoot.x + 0.2f, 0.36f, Art::kCream, {.at = {0, kJarFoot.y - 0.18f, 0}, .scale = {1, 1, 0.62f}})
        .Cylinder(0.46f, 0.2f, Art::kCream, {.at = {0, 0.95f, -1.2f}, .angles = {90, 0, 0}})
        .Box({0.14f, 0.66f, 0.2f}, Art::kInk, {.at = {0, 0.95f, -1.32f}, .angles = {0, 0, -35}})
        .Ball(0.19f, Art::kMint, {.at = {-1.05f, 0.95f, -1.13f}})
        .Ball(0.19f, Art::kYellow, {.at = {1.05f, 0.95f, -1.13f}});
    return base;
}

Model JarFrame() {
    Model frame(Shapes::kHigh);
    frame.Torus(kJarRim.x + 0.08f, 0.11f, kWhite, {.at = {0, kJarRim.y, 0}, .scale = {1, 1, kJarDepth}})
        .Rod({kJarFoot.x + 0.06f, kJarFoot.y, 0}, {kJarRim.x + 0.06f, kJarRim.y, 0}, 0.08f, kWhite, {.mirror = true})
        .Tube({{-1.85f, 4.6f, 0},
               {-2.45f, 4.6f, 0},
               {-2.7f, 4.3f, 0},
               {-2.6f, 3.3f, 0},
               {-2.25f, 2.85f, 0},
               {-1.65f, 2.7f, 0}},
              {0.16f}, Art::kCoral);
    for (const float y : {2.9f, 3.4f, 3.9f, 4.4f}) frame.Rod({0.85f, y, -0.9f}, {1.25f, y, -0.8f}, 0.03f, kWhite);
    return frame;
}

/// Only the far side, since glass in front would bleach the juice.
Model Glass() {
    return Model().Extrude({kJarFoot, kJarRim, {-kJarRim.x, kJarRim.y}, {-kJarFoot.x, kJarFoot.y}}, 0.02f, kWhite,
                           {.at = {0, 0, 0.6f}, .round = 0});
}

Model Knives() {
    // The blade is repeated before the capsule is added, so the hub stays single.
    return Model()
        .Box({1.15f, 0.09f, 0.34f}, Art::kStone.Lighter(0.5f), {.at = {0.55f, 0.36f, 0}, .angles = {25, 0, 18}})
        .Around(4)
        .Capsule(0.17f, 0.8f, Art::kSteel, {.at = {0, 0.1f, 0}});
}

void AddCane(Model& model, Vec3 from, Vec3 to, float radius) {
    model.Rod(from, to, radius, kBamboo);
    const Vec3 along = Normalized(to - from);
    // Rings start 0.7 along the cane and follow every 1.1. A cane of length 26 gets 23 of them,
    // the last at 24.9; in general the last stays at least 0.4 short of the end. The two ends must
    // differ, or there is no direction to normalize.
    for (int joint = 0; joint < FloorToInt(Distance(from, to) / 1.1f); ++joint) {
        const Vec3 at = from + along * (0.7f + 1.1f * static_cast<float>(joint));
        model.Rod(at, at + along * 0.01f, radius * 1.16f, kBamboo.Darker(0.15f), {.sides = Shapes::kLow});
    }
}

Model Chutes() {
    constexpr float kRadius = 0.2f;
    Model canes;
    // The upright cane is moved out by its radius, so its inner edge is at the wall's face. The
    // offset of the sloping one comes to about 0.19 at right angles to the slope, which lays its
    // upper side along the collider.
    AddCane(canes, {kChuteTop.x + kRadius, 0, 0.2f}, {kChuteTop.x + kRadius, 26, 0.2f}, kRadius);
    AddCane(canes, {kJarRim.x + 0.15f, kJarRim.y - 0.13f, 0}, {kChuteTop.x + 0.15f, kChuteTop.y - 0.13f, 0}, kRadius);
    return canes.Mirror();
}

/// Thick, since overlapping copies from a gate could squeeze each other through a mere edge.
void AddWall(Object& walls, float side) {
    // Anticlockwise from the floor beside the jar: out, up, in to the chute, then down the slope
    // and the jar's side. With side -1 the corners run clockwise, so the collider has to take both
    // directions.
    Outline wall{{kJarFoot.x, 0}, {9, 0}, {9, kWallHeight}, {kChuteTop.x, kWallHeight}, kChuteTop, kJarRim, kJarFoot};
    for (Vec2& corner : wall) corner.x *= side;
    walls.Add<PolygonCollider2D>(std::move(wall)).SetFriction(0);
}

void AddJuice(Object& blender, Color color) {
    Object& juice = blender.AddChild("Juice", {0, 0, 0.3f});
    auto& spawner = juice.Add<WaterSpawner>();
    spawner.halfWidth = kJarFoot.x;
    // A gain of 0.4 over a height of 3.2, so 0.125 per unit, which brings the beads' limit to the
    // rim's 1.85 at the top.
    spawner.flare = (kJarRim.x - kJarFoot.x) / (kJarRim.y - kJarFoot.y);
    spawner.capacity = 30;
    juice.Add<JuiceView>(color);
}

}  // namespace

FruitBlender& AddBlender(Color juice) {
    Object& stand = Scene::Add("Stand");
    for (const float side : {-1.0f, 1.0f}) AddWall(stand, side);
    Art::Place(stand, MeshOf<Chutes>(), kZero, 0, 1, {.glow = 0.2f, .castsShadow = false});
    Art::Place(stand, MeshOf<Base>(), kZero, 0, 1, {.glow = 0.15f, .gloss = 0.7f});
    Art::Place(stand, MeshOf<JarFrame>(), kZero, 0, 1, {.glow = 0.4f, .gloss = 0.7f});
    Art::Place(stand, MeshOf<Glass>(), kZero, 0, 1, {.color = kWhite.WithAlpha(0.45f), .glow = 1});

    Object& machine = Scene::Add("Blender", {0, kJarFoot.y, 0});
    // The floor reaches 2 to each side, beyond the jar's foot at 1.45, so it overlaps the walls
    // and leaves no crack. Its top rises from 0.15 to 0.4 in the middle, which makes pieces slide
    // off to the sides.
    machine.Add<PolygonCollider2D>(Outline{{-2, -2}, {2, -2}, {2, 0.15f}, {0, 0.4f}, {-2, 0.15f}});
    auto& blender = machine.Add<FruitBlender>();
    blender.blade = Art::Place(machine, MeshOf<Knives>(), {0, 0, -0.1f}, 0, 1, {.glow = 0.2f, .gloss = 1});
    blender.rotateSpeed = 780;
    AddJuice(machine, juice);
    return blender;
}

}  // namespace SliceGame
