/*
 * Models the soldiers' tools, the tank and the camp's furniture from simple solids. Each function
 * returns a fresh model and keeps no state, so callers are free to turn it into a shared mesh.
 * Sizes are in world units, and the origin is the point by which a thing is held or set down.
 */
#include "games/grovnik/scene/Gear.h"

#include "art/Palette.h"

namespace GrovnikGame {
using namespace Art;

namespace {

// Rounded parts are built upright along y; these angles lay them along z, as for the gun barrel,
// or along x, as for the wheels.
constexpr Vec3 kAlongZ{90, 0, 0}, kAlongX{0, 0, 90};

}  // namespace

Model Shovel() {
    return Model(Shapes::kLow)
        .Rod({0, 0, -0.2f}, {0, 0, 0.55f}, 0.035f, kBark)
        .Ball(0.2f, kStone.Lighter(0.4f), {.at = {0, 0, 0.68f}, .scale = {0.95f, 0.22f, 1.2f}});
}

Model Blaster() {
    return Model(Shapes::kLow)
        .Box({0.15f, 0.18f, 0.5f}, kInk.Lighter(0.2f), {.at = {0, 0.1f, 0.15f}})
        .Cone(0.06f, 0.11f, 0.3f, kOrange, {.at = {0, 0.11f, 0.52f}, .angles = kAlongZ});
}

Model Tank() {
    Model track = Model().Box({0.42f, 0.52f, 2}, kInk.Lighter(0.15f), {.at = {0, 0.26f, 0}, .round = 0.2f});
    // The wheels are 0.48 long and the track 0.42 wide, so 0.03 of each shows on either side.
    for (const float z : {-0.66f, -0.22f, 0.22f, 0.66f}) {
        track.Cylinder(0.17f, 0.48f, kYellow, {.at = {0, 0.26f, z}, .angles = kAlongX, .sides = Shapes::kLow});
    }
    return Model()
        .Add(track, {.at = {0.64f, 0, 0}, .mirror = true})
        .Box({1.2f, 0.5f, 1.75f}, {kBlue.Darker(0.2f), kBlue}, {.at = {0, 0.5f, 0}, .round = 0.18f})
        .Cylinder(0.52f, 0.42f, {kBlue, kBlue.Lighter(0.3f)}, {.at = {0, 0.92f, -0.2f}, .round = 0.16f})
        .Torus(0.32f, 0.06f, kCream, {.at = {0, 1.14f, -0.25f}})
        .Cylinder(0.11f, 0.9f, kCream, {.at = {0, 0.95f, 0.62f}, .angles = kAlongZ})
        .Cylinder(0.16f, 0.2f, kOrange, {.at = {0, 0.95f, 1.08f}, .angles = kAlongZ})
        .Ball(0.1f, kYellow, {.at = {0.38f, 0.62f, 0.85f}, .sides = Shapes::kLow, .mirror = true})
        .Box({1.7f, 0.42f, 0.1f}, kStone, {.at = {0, 0.26f, 1.08f}, .angles = {-20, 0, 0}});
}

// The dark inner triangle is 0.06 deeper than the tent, so it stands out at both ends and reads as
// a doorway.
Model Tent() {
    return Model()
        .Extrude({{-1.4f, 0}, {1.4f, 0}, {0, 1.9f}}, 2.4f, {kBlue, kBlue.Lighter(0.45f)})
        .Extrude({{-0.55f, 0}, {0.55f, 0}, {0, 1.25f}}, 2.46f, kInk.Lighter(0.2f))
        .Rod({0, 1.85f, -1.35f}, {0, 1.85f, 1.35f}, 0.08f, kCream);
}

Model Sandbags() {
    Model bags(Shapes::kLow);
    // Three bags below and two above, set over the gaps.
    for (const Vec2& at : {Vec2{-0.8f, 0.17f}, {0, 0.17f}, {0.8f, 0.17f}, {-0.4f, 0.48f}, {0.4f, 0.48f}}) {
        bags.Box({0.82f, 0.36f, 0.55f}, {kWood, kSand}, {.at = {at, 0}, .round = 0.16f});
    }
    return bags;
}

Model Flag() {
    return Model(Shapes::kLow)
        .Rod(kZero, {0, 2.4f, 0}, 0.05f, kCream)
        .Ball(0.11f, kGold, {.at = {0, 2.45f, 0}})
        .Extrude({{0, 1.55f}, {1.1f, 1.95f}, {0, 2.35f}}, 0.06f, kCoral);
}

Model Pyramid() {
    constexpr int kSteps = 5;
    Model steps(Shapes::kLow);
    for (int i = 0; i < kSteps; ++i) {
        const auto level = static_cast<float>(i);
        // From 4.6 at the base down to 0.8 for the golden top. Steps rise by 0.6 but are 0.62
        // high, which leaves no gap between them.
        const float width = 4.6f - 0.95f * level;
        steps.Box({width, 0.62f, width}, i + 1 == kSteps ? Coat(kGold) : Coat(kWood, kSand),
                  {.at = {0, 0.3f + 0.6f * level, 0}, .round = 0.08f});
    }
    return steps;
}

}  // namespace GrovnikGame
