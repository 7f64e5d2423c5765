/*
 * Builds the still surroundings of the table: a plank floor and a scatter of toys. Each becomes
 * one mesh, so the many pieces are placed as two objects. The toys are modelled standing on y = 0,
 * and AddPlayroom lowers them to the floor's height. It also sets the shadow distance and the sun
 * direction of the current environment, which affect the rest of the scene.
 */
#include "games/match/scene/Playroom.h"

#include "art/Props.h"
#include "engine/render/Environment.h"
#include "engine/scene/Scene.h"

namespace MatchGame {
namespace {

using namespace Tarvo;
using namespace Art;

constexpr float kFloorY = -0.12f;

Model Floorboards() {
    Model floor;
    // This slab's top is 0.04 below the boards. It shows through the gaps between them, which are
    // also 0.04: boards 1.26 wide stand 1.3 apart.
    floor.Box({40, 0.2f, 50}, kWood, {.at = {0, kFloorY - 0.14f, 0}, .round = 0});
    for (int board = -12; board <= 12; ++board) {
        for (int length = -4; length <= 4; ++length) {
            // The boards are 0.2 thick, so a centre 0.1 below kFloorY puts their tops exactly on
            // it. The shift by board % 3 staggers the end joints of neighbouring columns: 0, 1.7,
            // 3.4, then 0 again.
            const Vec3 at{1.3f * static_cast<float>(board), kFloorY - 0.1f,
                          5 * static_cast<float>(length) + 1.7f * static_cast<float>(board % 3)};
            floor.Box({1.26f, 0.2f, 4.96f},
                      Color::Hex(0xF4D3A4).Darker(0.025f * static_cast<float>(WrapIndex(board * 2 + length, 3))),
                      {.at = at, .round = 0});
        }
    }
    return floor;
}

Model Wheels(float spacing) {
    Model wheels;
    for (const float z : {-spacing, spacing}) {
        // The height equals the radius, so the wheel touches y = 0; mirror adds the one on the
        // other side.
        wheels.Cylinder(0.22f, 0.1f, kCream, {.at = {0.38f, 0.22f, z}, .angles = {0, 0, 90}, .mirror = true});
    }
    return wheels;
}

/// Heading along z.
Model Train() {
    Model train;
    // The engine is at the origin and the cars trail toward -z. The rod runs through to the last
    // car at -2.6 and bridges the gap of 0.2 between the cars.
    train.Add(Wheels(0.35f))
        .Box({0.66f, 0.2f, 1.3f}, kYellow, {.at = {0, 0.28f, 0}})
        .Cylinder(0.27f, 0.8f, kCoral, {.at = {0, 0.6f, 0.25f}, .angles = {90, 0, 0}})
        .Cone(0.09f, 0.16f, 0.34f, kInk, {.at = {0, 0.98f, 0.42f}})
        .Box({0.62f, 0.66f, 0.5f}, kBlue, {.at = {0, 0.68f, -0.36f}})
        .Box({0.74f, 0.1f, 0.64f}, kCoral, {.at = {0, 1.04f, -0.36f}})
        .Rod({0, 0.28f, 0}, {0, 0.28f, -2.6f}, 0.04f, kInk);
    for (const auto& [z, color] : {std::pair(-1.35f, kMint), std::pair(-2.6f, kViolet)}) {
        train.Add(Wheels(0.28f), {.at = {0, 0, z}})
            .Box({0.66f, 0.42f, 1.05f}, color, {.at = {0, 0.42f, z}})
            .Ball(0.24f, kOrange, {.at = {0, 0.7f, z}});
    }
    return train;
}

Model Crayon(Color wax) {
    // The paper sleeve is 0.008 wider than the wax, enough to keep the two surfaces from
    // coinciding.
    return Model(Shapes::kLow)
        .Cylinder(0.11f, 1.1f, wax, {.at = {0, 0.11f, 0}, .angles = {90, 0, 0}})
        .Cylinder(0.118f, 0.6f, wax.Lighter(0.6f), {.at = {0, 0.11f, 0}, .angles = {90, 0, 0}, .round = 0})
        .Cone(0.09f, 0.03f, 0.24f, wax, {.at = {0, 0.11f, 0.66f}, .angles = {90, 0, 0}});
}

Model Brick(Color color) {
    return Model(Shapes::kLow)
        .Box({0.7f, 0.7f, 0.7f}, color, {.at = {0, 0.35f, 0}})
        .Extrude(Outlines::Star(0.24f, 0.12f), 0.04f, kCream, {.at = {0, 0.7f, 0}, .angles = {90, 0, 0}, .round = 0});
}

Model Clutter() {
    Model clutter;
    clutter.Add(Train(), {.at = {3.65f, 0, 4.4f}, .angles = {0, 3, 0}});
    // The second number is z, not height. The places keep clear of the area that Mat() covers, x
    // within 2.95 and z from -5.6 to 4.5.
    const Vec2 places[] = {{-3.5f, 5.3f}, {3.5f, 6.4f},   {-2.6f, -6.3f}, {2.6f, -6.3f},  {-3.9f, 2.2f},
                           {3.9f, -0.5f}, {-3.9f, -2.4f}, {5.1f, 2.6f},   {-3.6f, -0.2f}, {3.8f, -4.2f},
                           {-4.6f, 6.6f}, {4.9f, -2.4f},  {-5.1f, 0.6f},  {-4.7f, -4.6f}};
    for (int i = 0; i < Count(places); ++i) {
        const Color color = kToyColors.at(i % kToyColors.size());
        // Every third piece is a crayon, starting with index 2, and the step of 37 degrees keeps
        // neighbours from lining up.
        clutter.Add(i % 3 == 2 ? Crayon(color) : Brick(color),
                    {.at = {places[i].x, 0, places[i].y}, .angles = {0, 37 * static_cast<float>(i), 0}});
    }
    return clutter;
}

}  // namespace

void AddPlayroom() {
    Environment::Current().shadowDistance = 26;
    Environment::Current().sunDirection = {0.3f, -0.9f, 0.25f};
    Object& room = Scene::Add("Playroom");
    Place(room, MeshOf<Floorboards>(), kZero, 0, 1, {.gloss = 0.1f, .castsShadow = false});
    Place(room, MeshOf<Clutter>(), {0, kFloorY, 0});
}

}  // namespace MatchGame
