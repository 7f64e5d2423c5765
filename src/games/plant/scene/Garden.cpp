/*
 * Builds the scenery around the course: lawn, tiled path, finish line, battle terrace and
 * greenhouse, with trees scattered where they hide nothing. Positions derive from the lane, finish
 * and arena constants of the course, so the path and terrace follow when those change. Flat
 * surfaces are stacked at slightly different heights, because surfaces at the same height would
 * flicker through each other.
 */
#include "games/plant/scene/Garden.h"

#include "art/Props.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Environment.h"
#include "engine/scene/Scene.h"
#include "games/plant/scene/Course.h"

namespace PlantGame {
namespace {

using namespace Art;

constexpr float kStretch = 8;
// Half the width of the paving: three lanes of 2 make 6, half of that is 3, and the margin brings
// it to 3.3.
constexpr float kVerge = kLanes * kLaneWidth / 2 + 0.3f;
constexpr Color kPaving = Color::Hex(0xFFF0D6);
constexpr Color kHedge = Color::Hex(0x4CC46A);
const Material kGroundLook{.gloss = 0, .castsShadow = false};

Model Lawn() {
    return Model().Add(Shapes::Grid({300, 400}), kGrass, {.at = {0, -0.05f, 80}});
}

Model Tulip(Color color) {
    return Model(6)
        .Cylinder(0.03f, 0.5f, kLeaf, {.at = kUp * 0.35f, .round = 0})
        .Ball(0.16f, kLeaf, {.at = kUp * 0.28f, .scale = {1.5f, 0.4f, 0.7f}})
        .Ball(0.16f, {color, color.Lighter(0.3f)}, {.at = kUp * 0.7f, .scale = {1, 1.25f, 1}, .sides = 8});
}

/// A length of path with a bed of tulips on either side.
Model Stretch() {
    // Just the +x side is modelled up to the Mirror call. The paving spans both sides, so it is
    // added after that, or it would be there twice.
    Model stretch;
    stretch.Box({1, 0.2f, kStretch}, kBark, {.at = {kVerge + 0.6f, 0.05f, 0}, .round = 0})
        .Box({0.22f, 0.3f, kStretch}, kWood, {.at = {kVerge, 0.1f, 0}, .round = 0});
    constexpr std::array kBlooms{kPink, kYellow, kViolet, kCream};
    for (int i = 0; i < 8; ++i) {
        // The tulips alternate between two rows, at z = -3.5 to 3.5 in steps of 1. Dividing the
        // index by two gives each neighbouring pair the same colour.
        const Vec3 at{kVerge + (i % 2 == 0 ? 0.45f : 0.8f), 0, static_cast<float>(i) - 3.5f};
        stretch.Add(Tulip(kBlooms.at(i / 2)), {.at = at});
    }
    // Two halves of 4 in slightly different tones give the path its stripes when stretches are
    // laid end to end.
    return stretch.Mirror()
        .Add(Shapes::Grid({2 * kVerge, kStretch / 2}), kPaving, {.at = kBack * (kStretch / 4)})
        .Add(Shapes::Grid({2 * kVerge, kStretch / 2}), kPaving.Darker(0.04f), {.at = kForward * (kStretch / 4)});
}

Model Arrow() {
    return Model().Box({0.2f, 0.02f, 0.8f}, kSand.Darker(0.06f),
                       {.at = {0.22f, 0.01f, 0}, .angles = {0, -45, 0}, .round = 0, .mirror = true});
}

Model Terrace() {
    Model terrace(48);
    // The wide disc tops out at -0.02 and the inner one at -0.005, between the lawn at -0.05 and
    // the path at 0.
    terrace.Cylinder(kArenaRadius, 0.1f, kPaving.Darker(0.04f), {.at = kDown * 0.07f, .round = 0})
        .Cylinder(4.6f, 0.1f, kPaving, {.at = kDown * 0.055f, .round = 0})
        .Add(Model(16)
                 .Cylinder(0.75f, 0.02f, kSand, {.at = kForward * 1.3f, .scale = {0.7f, 1, 1.2f}, .round = 0})
                 .Around(7));
    // The hedge starts at the far side and runs 14 * 10.5 = 147 degrees each way, which leaves a
    // gap of 66 degrees where the path comes in. The first ball lies on the mirror plane, so it is
    // not mirrored.
    for (int i = 0; i <= 14; ++i) {
        const Vec3 at = Euler(0, 10.5f * static_cast<float>(i), 0) * kForward * (kArenaRadius + 0.4f);
        terrace.Ball(0.9f, {kHedge.Darker(0.1f), kHedge.Lighter(0.15f)},
                     {.at = at + kUp * 0.45f, .sides = 12, .mirror = i > 0});
    }
    return terrace;
}

Model Greenhouse() {
    const Color glass = kWater.Lighter(0.55f);
    Model house(6);
    house.Extrude({{-4, 0}, {4, 0}, {4, 2.8f}, {0, 4.8f}, {-4, 2.8f}}, 5, {glass.Darker(0.08f), glass},
                  {.round = 0.05f});
    const auto bar = [&house](Vec3 from, Vec3 to) { house.Rod(from, to, 0.11f, kWhite, {.mirror = true}); };
    // The bars end on the roof's slope, which falls from 4.8 at the ridge to 2.8 at x = 4. At x =
    // 0.9 that is 4.35.
    for (const float x : {0.9f, 2.45f, 4.0f}) bar({x, 0, -2.5f}, {x, 4.8f - x / 2, -2.5f});
    for (const float z : {-2.5f, 0.0f, 2.5f}) bar({4, 2.8f, z}, {0, 4.8f, z});
    bar({0, 2.8f, -2.5f}, {4, 2.8f, -2.5f});
    return house.Box({8.3f, 0.7f, 5.3f}, kCoral.Lighter(0.2f), {.at = kUp * 0.35f});
}

void AddArena(Object& garden) {
    Place(garden, MeshOf<Terrace>(), kArenaCenter, 0, 1, {.gloss = 0});
    Place(garden, MeshOf<Greenhouse>(), kArenaCenter + kForward * (kArenaRadius + 5), 0, 1, {.glow = 0.2f});
    // Stops a cactus that has no enemy of its own and walks straight on.
    garden.AddChild("BackHedge", kArenaCenter + kForward * kArenaRadius).Add<BoxCollider>(Vec3{30, 6, 2});

    static const MeshPtr line = FinishLine(2 * kVerge).Add(Flag(), {.at = kRight * kVerge, .mirror = true}).Build();
    Place(garden, line, {0, 0.02f, kFinishZ - 0.75f});
}

}  // namespace

void AddGarden() {
    Environment& environment = Environment::Current();
    environment.skyLayout = SkyLayout::Horizon;
    environment.skyDegrees = 8;
    environment.fogStart = 42;
    environment.fogEnd = 72;

    Object& garden = Scene::Add("Garden");
    Place(garden, MeshOf<Lawn>(), kZero, 0, 1, kGroundLook);
    // Stretches are laid backward from 0.6 past the finish, just inside the terrace's edge.
    // Thirteen of them cover 104.
    for (int i = 0; i < 13; ++i) {
        Place(garden, MeshOf<Stretch>(), kForward * (kFinishZ + 0.6f - kStretch * (static_cast<float>(i) + 0.5f)), 0, 1,
              kGroundLook);
    }
    AddArena(garden);

    const auto inTheWay = [](Vec3 at) {
        // The strip is 5.9 wide to either side and reaches 16.4 beyond the arena's centre. That
        // takes in the greenhouse, whose back wall is at 14.9.
        const bool onPath = std::abs(at.x) < kVerge + 2.6f && at.z < kArenaCenter.z + kArenaRadius + 9;
        return onPath || Length(at - kArenaCenter) < kArenaRadius + 2.5f;
    };
    Scatter(garden, {MeshOf<Tree>(), MeshOf<BlossomTree>(), MeshOf<Bush>(), MeshOf<Bush>()},
            {.count = 100, .area = {{-16, 0, -6}, {16, 0, kFinishZ + 42}}, .spacing = 3.2f, .keepClear = inTheWay});
}

Object& AddArrowTemplate() {
    Object& arrow = Scene::AddTemplate("Arrow");
    arrow.Add<MeshView>(MeshOf<Arrow>(), kGroundLook);
    return arrow;
}

}  // namespace PlantGame
