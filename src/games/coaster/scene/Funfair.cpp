/*
 * Dresses the ground around the tracks and sets the sky and fog. The small functions up to
 * WheelStand each return a Model, and AddFunfair hands them to MeshOf as template arguments, which
 * is why each tent and airship colour has a function without parameters. AddFunfair hangs
 * everything under one "Funfair" object: first the ground, then the wheels at fixed bearings, then
 * three scatters whose keepClear tests hold props off water, paths and tracks.
 */
#include "games/coaster/scene/Funfair.h"

#include "art/Props.h"
#include "art/motion/Idle.h"
#include "engine/render/Environment.h"
#include "engine/scene/Scene.h"

namespace CoasterGame {
namespace {

using namespace Tarvo;
using namespace Art;

constexpr float kWheelRadius = 13;
// The hub stands at 16, so the rim's lowest point passes 3 above the ground.
constexpr float kWheelHub = kWheelRadius + 3;

Model Grounds() {
    // The grass lies 0.1 lower than the sand and water, which would otherwise share its plane and
    // flicker.
    return Model()
        .Add(Shapes::Disc(400), kGrass, {.at = kDown * 0.1f})
        .Add(Shapes::Ring(22, 27, 64), kSand)
        .Add(Shapes::Ring(62, 67, 96), kSand)
        .Add(Shapes::Disc(16, 48), kWater);
}

/// Twelve wedges, in turn coloured and white.
Model Striped(const std::vector<Vec2>& profile, Color color) {
    Model whole;
    whole.Lathe(profile, kWhite, {.sides = 12, .faceted = true});
    return whole.Paint([color](const Vertex& vertex) {
        // The normal tells which 30-degree wedge a vertex belongs to. A bearing of 45 gives 1,
        // hence cream; -45 gives floor(-1.5) = -2, which wraps to 0, hence the colour.
        const float bearing = Degrees(std::atan2(vertex.normal.x, vertex.normal.z));
        return WrapIndex(FloorToInt(bearing / 30), 2) == 0 ? color : kCream;
    });
}

Model Tent(Color color) {
    return Striped({{3.2f, 0}, {3.2f, 2.6f}, {3.7f, 2.5f}, {1.4f, 4.2f}, {0.05f, 5.8f}}, color)
        .Add(Flag(kYellow), {.at = kUp * 5.0f, .scale = Vec3(0.9f)});
}

Model CoralTent() {
    return Tent(kCoral);
}
Model BlueTent() {
    return Tent(kBlue);
}

Model Airship(Color color) {
    return Striped({{0.6f, 1.4f}, {2.3f, 3.6f}, {2.7f, 5}, {2.3f, 6.5f}, {1.2f, 7.5f}, {0.05f, 7.8f}}, color)
        .Box({1.1f, 0.8f, 1.1f}, kWood)
        .Rod({0.45f, 0.3f, 0}, {0.6f, 1.5f, 0}, 0.04f, kInk, {.mirror = true});
}

Model VioletAirship() {
    return Airship(kViolet);
}
Model OrangeAirship() {
    return Airship(kOrange);
}

/// Lying flat, to be stood up.
Model Wheel() {
    Model wheel(8);
    // Around follows the spoke directly, before the rims are added, so that it repeats the spoke
    // alone.
    wheel.Rod(kZero, kRight * kWheelRadius, 0.16f, kWhite)
        .Around(12)
        .Torus(kWheelRadius, 0.3f, kCoral, {.sides = 36})
        .Torus(kWheelRadius * 0.6f, 0.2f, kYellow, {.sides = 36});
    for (int i = 0; i < 12; ++i) {
        // One ball per spoke end, 30 degrees apart; the remainder starts the colours over when
        // there are fewer than twelve.
        wheel.Ball(1.3f, kToyColors.at(i % kToyColors.size()),
                   {.at = Euler(0, 30 * static_cast<float>(i), 0) * kRight * kWheelRadius, .sides = 12});
    }
    return wheel.Ball(1.4f, kGold, {.sides = 12});
}

Model WheelStand() {
    Model stand;
    for (const float z : {-2.0f, 2.0f})
        stand.Rod({6, 0, z * 1.5f}, {0, kWheelHub, z / 2}, 0.45f, kBlue, {.mirror = true});
    return stand;
}

void AddBigWheel(Object& fair, Vec3 at, float yaw) {
    // The wheel is a child of its stand, so it takes on the stand's place and yaw. Tilting it by
    // 90 degrees stands it up, and the spin about its own y axis then turns it round the axle.
    Place(Place(fair, MeshOf<WheelStand>(), at, yaw), MeshOf<Wheel>(), kUp * kWheelHub, 0, 1, {.glow = 0.2f})
        .SetLocalAngles({90, 0, 0})
        .Add<Idle>(IdleMotion{.spin = {0, 8, 0}});
}

}  // namespace

void AddFunfair() {
    Environment& environment = Environment::Current();
    environment.skyLayout = SkyLayout::Horizon;
    environment.fogStart = 70;
    environment.fogEnd = 150;

    Object& fair = Scene::Add("Funfair");
    Place(fair, MeshOf<Grounds>(), kZero, 0, 1, {.gloss = 0, .castsShadow = false});
    // The wheels stand 120 degrees apart and 78 out, beyond the outer path, which ends at 67.
    for (const float bearing : {-55.0f, 65.0f, 185.0f})
        AddBigWheel(fair, Euler(0, bearing, 0) * kForward * 78.0f, bearing + 45);

    // Both limits leave a margin: 30 covers the pond and the inner path, which ends at 27, and 5
    // either side of 64.5 bars 59.5 to 69.5 round a path that runs from 62 to 67.
    const auto onWaterOrPath = [](Vec3 at) { return Length(at) < 30 || std::abs(Length(at) - 64.5f) < 5; };
    const Bounds grounds{{-105, 0, -105}, {105, 0, 105}};
    // Together the two tests keep tents out of everything within 69.5 of the middle, while trees
    // may also grow between 30 and 59.5.
    const auto nearTracks = [=](Vec3 at) { return onWaterOrPath(at) || Length(at) < 64; };
    Scatter(fair, {MeshOf<CoralTent>(), MeshOf<BlueTent>()},
            {.count = 34,
             .area = grounds,
             .spacing = 14,
             .largest = 1.5f,
             .keepClear = nearTracks,
             .material = {.glow = 0.2f}});
    Scatter(fair, {MeshOf<Tree>(), MeshOf<BlossomTree>(), MeshOf<Pine>()},
            {.count = 230,
             .area = grounds,
             .spacing = 6,
             .smallest = 0.9f,
             .largest = 1.2f,
             .keepClear = onWaterOrPath,
             .seed = 2});
    Scatter(fair, {MeshOf<VioletAirship>(), MeshOf<OrangeAirship>(), MeshOf<LongCloud>()},
            {.count = 26,
             .area = {{-110, 14, -110}, {110, 34, 110}},
             .spacing = 20,
             .smallest = 1,
             .largest = 1.6f,
             .keepClear = [](Vec3 at) { return Length(WithY(at, 0)) < 70; },
             .material = {.glow = 0.4f, .castsShadow = false}});
}

}  // namespace CoasterGame
