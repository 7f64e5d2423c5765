/*
 * Builds the cubes, their chains and the box that marks a blocker. One template carries the
 * collider, the game components and eight hidden chain halves; AddLayout spawns it once for each
 * planned cube, then AddCube gives the copy its colour, arrow and chains. The numbering of the
 * chain halves must agree with VCube::EnableLocks, and that of the meshes with kArrows.
 */
#include "games/vantile/scene/Cubes.h"

#include "art/Cues.h"
#include "art/Palette.h"
#include "art/Sounds.h"
#include "art/motion/Idle.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshView.h"
#include "engine/scene/Scene.h"
#include "engine/shapes/Model.h"
#include "games/vantile/VCubeLock.h"
#include "games/vantile/VCubeModify.h"

namespace VantileGame {
namespace {

/// A little under the unit, so that seams show.
constexpr float kFace = 0.485f;
constexpr Color kChainColor = Color::Hex(0x4A4F6E);

/// An arrow on each side, a dot on the face that leads and a ring on the one that trails.
MeshPtr CubeMesh(Color color) {
    // Around(4) follows the arrow directly, so only the arrow is repeated round the cube. The disc
    // and ring sit 0.01 outside their faces, which keeps them from flickering against the box.
    return Model()
        .Extrude(Outlines::Rounded(Outlines::Arrow({0.5f, 0.62f}, 0.36f), 0.05f, 2), 0.03f, kWhite,
                 {.at = {0, 0, -kFace}, .round = 0})
        .Around(4)
        .Add(Shapes::Disc(0.13f, 16), kWhite, {.at = {0, kFace + 0.01f, 0}})
        .Add(Shapes::Ring(0.1f, 0.15f, 16), color.Darker(0.3f), {.at = {0, -kFace - 0.01f, 0}, .angles = {180, 0, 0}})
        .Box(Vec3(2 * kFace), color, {.round = 0.12f, .sides = Shapes::kHigh})
        .Build();
}

/// Cubes that point the same way share a colour.
const MeshPtr& CubeMeshFor(int arrow) {
    // Built on the first call and shared by all cubes after that. The palette must have as many
    // colours as kArrows has directions: one more would write past the array, one fewer would
    // leave an arrow without a mesh.
    static const auto meshes = [] {
        std::array<MeshPtr, kArrows.size()> made;
        std::ranges::transform(Art::kToyColors, made.begin(), CubeMesh);
        return made;
    }();
    return meshes[arrow];
}

/// Links that cross a seam along z, on two of the four faces round it; turned over, they cover the other two.
Model ChainHalf() {
    const Model links = Model(Shapes::kLow)
                            .Torus(0.085f, 0.032f, kChainColor, {.at = {0, 0, 0.15f}, .scale = {1, 1, 1.3f}})
                            .Torus(0.085f, 0.032f, kChainColor, {.at = {0, 0, -0.15f}, .scale = {1, 1, 1.3f}})
                            .Rod({0, 0.03f, -0.09f}, {0, 0.03f, 0.09f}, 0.042f, Art::kCream);
    // The second copy is rolled a quarter turn about the seam's axis, from the top face to the
    // right one.
    return Model()
        .Add(links, {.at = {0, kFace + 0.03f, 0}})
        .Add(links, {.at = {kFace + 0.03f, 0, 0}, .angles = {0, 0, -90}});
}

Object& AddLock(Object& cube, Vec3 side, bool turnedOver) {
    // Half a unit out is the seam itself, and looking along the side lays the links' z axis across
    // it.
    Object& lock = cube.AddChild("Lock", side * 0.5f).SetLocalRotation(LookRotation(side, turnedOver ? kDown : kUp));
    lock.SetActive(false);
    lock.Add<MeshView>(MeshOf<ChainHalf>(), Material{.gloss = 0.7f});
    lock.Add<Line>(LineOptions{.width = 0.08f, .colors = {{kChainColor}}}).SetEnabled(false);
    lock.Add<VCubeLock>();
    return lock;
}

void AddCube(Object& layout, const CubePlan& plan, const Object& cubeTemplate) {
    Object& cube = cubeTemplate.Spawn(layout).SetLocalPosition(plan.position);
    cube.Get<MeshView>()->mesh = CubeMeshFor(plan.arrow);
    VCubeModify& design = *cube.Get<VCubeModify>();
    // The arrow must be set before the chains, because the loop below compares sides as the turned
    // cube has them.
    design.SetDir(kArrows[plan.arrow]);
    for (const Vec3& chain : plan.chains) {
        for (int side = 0; side < Count(kSides); ++side) {
            // The product is about 1 for the matching side and 0 or -1 for the others, so 0.5
            // leaves room for rounding.
            if (Dot(cube.Rotation() * kSides[side], chain) > 0.5f) design.SetLock(side, true);
        }
    }
}

// Three edges, repeated four times round the upright axis, give all twelve edges of the cube.
Model Frame() {
    constexpr float kEdge = 0.5f, kThickness = 0.05f;
    return Model(Shapes::kLow)
        .Rod({kEdge, -kEdge, kEdge}, {kEdge, kEdge, kEdge}, kThickness, kWhite)
        .Rod({-kEdge, kEdge, kEdge}, {kEdge, kEdge, kEdge}, kThickness, kWhite)
        .Rod({-kEdge, -kEdge, kEdge}, {kEdge, -kEdge, kEdge}, kThickness, kWhite)
        .Around(4);
}

Model Veil() {
    return Model().Box(Vec3(1.03f), kWhite);
}

}  // namespace

Object& AddCubeTemplate() {
    Object& object = Scene::AddTemplate("Cube");
    object.Add<MeshView>(CubeMeshFor(0), Material{.glow = 0.25f});
    // A full unit, though the visible box is only 0.97 across, so that neighbours' colliders meet
    // without a gap.
    object.Add<BoxCollider>(kOne);
    auto& cube = object.Add<VCube>();
    // SetDir and SetLock reach the cube only through this reference, and AddCube calls both while
    // the scene is being built.
    object.Add<VCubeModify>().cube = cube;
    // Entries 2 * side and 2 * side + 1 belong to one side: 4 and 5 are the back's, with 5 turned
    // over.
    for (int i = 0; i < Count(cube.locks); ++i) cube.locks[i] = AddLock(object, kSides[i / 2], i % 2 == 1);
    return object;
}

Object& AddLayout(Object& block, const Layout& layout, const Object& cubeTemplate) {
    Object& object = block.AddChild(layout.name);
    object.SetActive(false);
    // Arrows and chains are set as world directions, which match the layout's own only while the
    // block is unturned.
    for (const CubePlan& plan : layout.cubes) AddCube(object, plan, cubeTemplate);
    return object;
}

Object& AddSelectBox(Object& block) {
    Object& box = block.AddChild("SelectBox");
    box.SetActive(false);
    box.Add<Art::SoundOnEnable>(Art::Sounds::Knock());
    Object& look = box.AddChild("Look").SetLocalScale(1.03f);
    look.Add<MeshView>(MeshOf<Frame>(), Material{.color = Art::kRed, .glow = 1, .castsShadow = false});
    look.Add<MeshView>(MeshOf<Veil>(), Material{.color = Art::kRed.WithAlpha(0.45f), .glow = 1, .blend = Blend::Alpha});
    look.Add<Art::Idle>(Art::IdleMotion{.swell = 0.03f, .seconds = 0.33f});
    return box;
}

}  // namespace VantileGame
