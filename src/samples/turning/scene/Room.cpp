/*
 * Models the fixed surroundings of the lathe and the parts that turn with the piece. The bench,
 * the lathe and the things on the wall are each one Model made by a function, which AddRoom places
 * as a mesh under a single object. The models share one set of coordinates: the turning axis is x
 * through the origin, kBenchTop is the height things stand on, and kWallZ is the depth of the
 * wall. Spindle is kept apart from the lathe because it has to hang on the workpiece and turn with
 * it.
 */
#include "samples/turning/scene/Room.h"

#include "art/Palette.h"
#include "art/props/Placing.h"
#include "engine/scene/Scene.h"
#include "samples/turning/Path.h"
#include "samples/turning/PatternShape.h"

namespace TurningSample {
namespace {

using namespace Art;

constexpr float kBenchTop = -2.1f;
constexpr float kWallZ = 2.6f;
// Lays a shape that stands upright along y onto the lathe's axis.
constexpr Vec3 kAlongX{0, 0, -90};
constexpr Vec3 kDrawingAt{-1.45f, 2.95f, kWallZ};
constexpr Color kMachine = kBlue;

Model Bench() {
    Model bench;
    // Five boards, 1.2 deep and 1.2 apart, lie edge to edge from z = 2.2 back to -2.6. Each is 0.4
    // thick and centred 0.2 below kBenchTop, so the top faces are level with it.
    for (int i = 0; i < 5; ++i) {
        const Color board = kWood.Lighter(i % 2 == 0 ? 0.42f : 0.34f);
        bench.Box({30, 0.4f, 1.2f}, board, {.at = {0, kBenchTop - 0.2f, 2.2f - 1.2f * i}, .round = 0.04f});
    }
    bench.Box({30, 9, 1}, kBark, {.at = {0, kBenchTop - 4.9f, -2.4f}});
    // The front of the box below is at z = -2.9, so these panels, 0.3 deep and centred there,
    // stand out by half their depth.
    for (const float y : {-3.3f, -4.9f, -6.5f}) {
        for (const float x : {-4.8f, -1.6f, 1.6f, 4.8f}) bench.Box({3, 1.4f, 0.3f}, kWood, {.at = {x, y, -2.9f}});
    }
    return bench;
}

Model Lathe() {
    const Coat paint{kMachine.Darker(0.18f), kMachine};
    // The bed is 0.3 high and centred 0.15 above the bench, so it rests on the boards. The head
    // ends at x = -2.4, just short of the chuck in Spindle; moving one means moving the other.
    return Model(Shapes::kHigh)
        .Box({7, 0.3f, 1.7f}, kMachine.Darker(0.25f), {.at = {0, kBenchTop + 0.15f, 0}, .round = 0.12f})
        .Rod({-3, -1.68f, -0.4f}, {3, -1.68f, -0.4f}, 0.11f, kStone)
        .Rod({-3, -1.68f, 0.4f}, {3, -1.68f, 0.4f}, 0.11f, kStone)
        .Box({1.3f, 2.7f, 1.4f}, paint, {.at = {-3.05f, -0.55f, 0}, .round = 0.3f})
        .Cylinder(0.15f, 0.14f, kMint, {.at = {-2.75f, -0.75f, -0.72f}, .angles = {90, 0, 0}})
        .Cylinder(0.15f, 0.14f, kCoral, {.at = {-2.75f, -1.2f, -0.72f}, .angles = {90, 0, 0}})
        .Box({0.7f, 1.9f, 1.1f}, paint, {.at = {2.8f, -0.95f, 0}, .round = 0.2f})
        .Cylinder(0.42f, 0.85f, kMachine, {.at = {2.8f, 0, 0}, .angles = kAlongX})
        .Rod({2.7f, 0.3f, 0}, {2.7f, 0.8f, -0.2f}, 0.05f, kStone)
        .Ball(0.14f, kCoral, {.at = {2.7f, 0.85f, -0.22f}})
        .Torus(0.5f, 0.09f, kYellow, {.at = {3.45f, 0, 0}, .angles = kAlongX})
        .Rod({3.45f, -0.5f, 0}, {3.45f, 0.5f, 0}, 0.06f, kStone)
        .Rod({3, 0, 0}, {3.45f, 0, 0}, 0.1f, kStone);
}

// The origin is at the foot, so a pot can be placed by the height of what it stands on. The
// coloured band is 0.01 wider than the pot, and the paint rises 0.02 over the rim, or neither
// would show.
Model PaintPot(Color color) {
    return Model()
        .Cylinder(0.27f, 0.5f, kStone.Lighter(0.5f), {.at = {0, 0.25f, 0}})
        .Cylinder(0.28f, 0.26f, color, {.at = {0, 0.24f, 0}})
        .Cylinder(0.22f, 0.04f, color, {.at = {0, 0.5f, 0}});
}

/// A finished piece, standing up.
Model Ornament(std::string_view pattern, Color color) {
    // The outline starts and ends on the axis, at -2 and 2, which closes both ends of the solid.
    std::vector<Vec2> line{{0, -2}};
    for (const Vec2& point : PatternShape::Load(pattern).value_or(PatternShape{}).TransformedPoints()) {
        // A pattern runs along x with its radius in y, while the outline wants the radius first:
        // (-1, 0.4) becomes (0.4, -1). A pattern that fails to load adds no points, and only the
        // two on the axis remain.
        line.emplace_back(point.y, point.x);
    }
    line.emplace_back(0, 2);
    // The piece is 4 long, so at 0.35 it stands 1.4 high, and raising it by 0.7 puts its foot at
    // the origin.
    return Model().Lathe(line, {color, color.Lighter(0.45f)}, {.at = {0, 0.7f, 0}, .scale = Vec3(0.35f)});
}

Model WallThings() {
    Model wall;
    // The frame, the blue sheet and the drawing that AddRoom adds share kDrawingAt, each a little
    // nearer to the camera than the one before. The shelf's top is at 2 + 0.08, the height given
    // to the ornaments.
    wall.Box({3.5f, 2.2f, 0.15f}, kBark, {.at = kDrawingAt + Vec3(0, 0, 0.15f)})
        .Box({3.26f, 1.96f, 0.1f}, Color::Hex(0x3F7FE0), {.at = kDrawingAt + Vec3(0, 0, 0.08f)})
        .Box({3, 0.16f, 0.9f}, kWood, {.at = {2.15f, 2, kWallZ - 0.2f}})
        .Box({0.14f, 0.45f, 0.5f}, kBark, {.at = {1.1f, 1.72f, kWallZ}})
        .Box({0.14f, 0.45f, 0.5f}, kBark, {.at = {3.2f, 1.72f, kWallZ}})
        .Add(Ornament("Patterns/2", kCoral), {.at = {1.15f, 2.08f, kWallZ - 0.2f}})
        .Add(Ornament("Patterns/4", kViolet), {.at = {2.05f, 2.08f, kWallZ - 0.2f}})
        .Add(Ornament("Patterns/7", kOrange), {.at = {2.95f, 2.08f, kWallZ - 0.2f}});
    for (int i = 0; i < Count(kToyColors); ++i) {
        wall.Add(PaintPot(kToyColors[i]), {.at = {-1.9f + 0.76f * i, kBenchTop, 2.1f}, .scale = Vec3(1.15f)});
    }
    return wall;
}

/// The lead from the motor, up to the ceiling.
void AddCable(Object& room) {
    auto& cable = room.AddChild("Cable").Add<Woodturning::PathProvider>();
    cable.path[0] = {{-2.9f, 0.7f, 0.3f}, 1.2f, 1, 90};
    cable.path[1] = {{-3.9f, 12, kWallZ}, 1, 9, 90};
    // Built from the first cable and kept from then on, which is right only while the path is the
    // same in each scene.
    static const MeshPtr mesh = Model().Tube(cable.path.GetPoints(2 * cable.segment), {0.05f}, kInk).Build();
    cable.Owner().Add<MeshView>(mesh, Material{.castsShadow = false});
}

}  // namespace

Model Spindle() {
    // The jaws are copied round the upright axis first and then turned with the chuck, which
    // carries them round x.
    const Model jaws = Model().Box({0.2f, 0.16f, 0.3f}, kYellow, {.at = {0, 0.14f, 0.42f}}).Around(3);
    return Model()
        .Add(Model().Cylinder(0.6f, 0.26f, kStone).Add(jaws), {.at = {-2.24f, 0, 0}, .angles = kAlongX})
        .Cylinder(0.16f, 0.4f, kSteel, {.at = {-2.1f, 0, 0}, .angles = kAlongX})
        .Cone(0.03f, 0.22f, 0.45f, kStone, {.at = {2.18f, 0, 0}, .angles = kAlongX});
}

void AddRoom() {
    Object& room = Scene::Add("Room");
    // The bench and the lathe are placed separately because each needs a gloss of its own.
    Place(room, MeshOf<Bench>(), kZero, 0, 1, {.gloss = 0.1f});
    Place(room, MeshOf<Lathe>(), kZero, 0, 1, {.gloss = 0.7f});
    Place(room, MeshOf<WallThings>());
    AddCable(room);
    // With no current pattern the frame on the wall simply stays empty.
    if (const std::optional<PatternShape>& pattern = PatternShape::Current()) {
        Place(room, PatternShape::BuildMeshFromShape(*pattern), kDrawingAt, 0, 0.68f,
              {.color = kCream, .glow = 1, .castsShadow = false});
    }
}

}  // namespace TurningSample
