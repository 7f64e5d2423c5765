/*
 * Builds the arena as one scene object centred on the origin, with scenery laid out by its
 * distance from the middle. Small functions each return a mesh, and the placing functions turn
 * these into objects with layers and colliders. The hero and the monsters share the ground but not
 * its limits: the border stones stand on a layer left out of the navigation bake, while ground and
 * stumps are part of it. The bake comes last because it depends on the colliders added before it.
 */
#include "games/hero/scene/Glade.h"

#include "art/Palette.h"
#include "art/Props.h"
#include "art/Skies.h"
#include "engine/navigation/WalkArea.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Scene.h"
#include "games/hero/scene/Layers.h"

namespace HeroGame {
namespace {

using namespace Tarvo;

constexpr Color kLawn = Color::Hex(0xA9E08C);
constexpr Color kWildGrass = Color::Hex(0x74C77F);
constexpr Color kPaving = Color::Hex(0xF3E6C8);
constexpr Color kRune = Color::Hex(0x8FE6FF);
constexpr int kStones = 36;
/// Monsters appear up to their spawn distance beyond the stones, and need ground there.
constexpr float kWalkableWidth = 76;
constexpr float kStumpRadius = 0.8f;
constexpr std::array<Vec3, 6> kStumps{
    {{-4.2f, 0, 7.5f}, {6.5f, 0, 9.5f}, {9.5f, 0, 0}, {4.2f, 0, -7}, {-6.5f, 0, -9}, {-10, 0, 1}}};

// Turns kForward about the y axis by an even share of 360 degrees: index 0 lies straight ahead
// and, of 36, index 9 lies at 90 degrees. `count` must not be zero.
Vec3 OnCircle(float radius, int index, int count) {
    return Euler(0, 360.0f * static_cast<float>(index) / static_cast<float>(count), 0) * kForward * radius;
}

Model Ground() {
    Model ground;
    ground.Add(Shapes::Ring(kGladeRadius, 90, 72), kWildGrass);
    // Mown in rings, which tell the player where the middle is.
    constexpr int kBands = 8;
    // A radius of 16 over 8 bands makes each 2 wide, and the last ends exactly where the wild
    // grass begins.
    constexpr float kBand = kGladeRadius / kBands;
    for (int band = 0; band < kBands; ++band) {
        const float inner = kBand * static_cast<float>(band);
        ground.Add(Shapes::Ring(inner, inner + kBand, 72), kLawn.Darker(band % 2 == 0 ? 0 : 0.035f));
    }
    // Flat shapes at one height would flicker through each other, so the paving is raised by 0.01
    // and the rune ring, which overlaps it, by 0.02.
    return ground.Add(Shapes::Ring(kGladeRadius - 0.1f, kGladeRadius + 1.3f, 72), kPaving, {.at = {0, 0.01f, 0}})
        .Add(Shapes::Ring(kGladeRadius - 0.2f, kGladeRadius, 72), kRune, {.at = {0, 0.02f, 0}});
}

Model Plaza() {
    // Lays one stone at `radius` and repeats it around the middle. Width and count must fit
    // together: the inner row's near edge lies at 1.72 - 0.425 = 1.295, where a tenth of the
    // circle is about 0.81, just enough for stones 0.78 wide.
    const auto flagstones = [](float radius, float width, int count, Color color) {
        return Model().Box({width, 0.2f, 0.85f}, color, {.at = {0, -0.05f, radius}, .round = 0.09f}).Around(count);
    };
    return Model()
        .Add(Shapes::Disc(3.2f, 40), kPaving.Darker(0.13f), {.at = {0, 0.01f, 0}})
        .Cylinder(1.2f, 0.1f, kPaving, {.round = 0.03f, .sides = 28})
        .Add(Shapes::Polygon(Outlines::Star(1.05f, 0.55f, 8)), Art::kYellow.Lighter(0.3f),
             {.at = {0, 0.06f, 0}, .angles = {90, 0, 0}})
        .Add(flagstones(1.72f, 0.78f, 10, kPaving))
        .Add(flagstones(2.66f, 0.84f, 16, kPaving.Lighter(0.3f)));
}

Model StandingStone() {
    return Model(Shapes::kLow)
        .Box({0.95f, 1.5f, 0.7f}, {Art::kStone.Darker(0.1f), Art::kStone.Lighter(0.35f)},
             {.at = {0, 0.65f, 0}, .round = 0.22f})
        .Lathe({{0, 0}, {0.24f, 0.25f}, {0, 0.7f}}, {kRune, kWhite},
               {.at = {0, 1.38f, 0}, .sides = 5, .faceted = true});
}

Model Stump() {
    return Model()
        .Rod({0.5f, 0.3f, 0}, {0.95f, 0.03f, 0}, 0.17f, Art::kBark.Darker(0.1f), {.sides = 6})
        .Around(5)
        .Cone(kStumpRadius, 0.68f, 0.8f, {Art::kBark.Darker(0.15f), Art::kBark}, {.at = {0, 0.4f, 0}})
        .Add(Shapes::Disc(0.56f, 16), Art::kSand, {.at = {0, 0.81f, 0}})
        .Add(Shapes::Ring(0.33f, 0.39f, 16), Art::kWood, {.at = {0, 0.82f, 0}})
        .Add(Shapes::Ring(0.12f, 0.18f, 16), Art::kWood, {.at = {0, 0.82f, 0}});
}

Model FallenLeaves() {
    const Outline leaf{{0, -0.22f}, {0.12f, -0.06f}, {0.1f, 0.09f}, {0, 0.24f}, {-0.1f, 0.09f}, {-0.12f, -0.06f}};
    return Model()
        .Add(Shapes::Polygon(leaf), Art::kYellow.Lighter(0.3f), {.at = {0, 0.03f, 0}, .angles = {90, 20, 0}})
        .Add(Shapes::Polygon(leaf), Art::kOrange.Lighter(0.35f), {.at = {0.5f, 0.03f, 0.3f}, .angles = {90, 130, 0}})
        .Add(Shapes::Polygon(leaf), Art::kSand, {.at = {-0.2f, 0.03f, 0.6f}, .angles = {90, 260, 0}});
}

void AddBorder(Object& glade) {
    for (int i = 0; i < kStones; ++i) {
        // Facing the middle turns the collider's long side along the ring. Neighbours stand about
        // 2.9 apart (2 pi x 16.6 / 36), so boxes 3.4 wide overlap and leave no gap.
        Object& stone =
            Art::Place(glade, MeshOf<StandingStone>(), OnCircle(kGladeRadius + 0.6f, i, kStones)).LookAt(kZero);
        stone.SetLayer(kBorderLayer).Add<BoxCollider>(Vec3{3.4f, 3, 1.4f}).SetFriction(0);
    }
}

void AddPlants(Object& glade) {
    static const std::vector<MeshPtr> wood{Art::TreeInColor(Art::kOrange).Build(),
                                           Art::TreeInColor(Art::kYellow).Build(), MeshOf<Art::Pine>(),
                                           MeshOf<Art::Bush>()};
    // Makes the test for spots to refuse: true nearer than `near` or farther than `far`. Trees
    // thus stand 19.5 to 36 from the middle, and leaves and flowers lie 3.8 to 15.2 from it, off
    // the plaza.
    const auto within = [](float near, float far) {
        return [=](Vec3 at) { return Length(at) < near || Length(at) > far; };
    };
    Art::Scatter(glade, wood,
                 {.count = 90,
                  .area = {{-30, 0, -30}, {30, 0, 36}},
                  .spacing = 3.6f,
                  .smallest = 1,
                  .largest = 1.45f,
                  .keepClear = within(kGladeRadius + 3.5f, 36)});
    Art::Scatter(glade,
                 {MeshOf<Art::GrassTuft>(), MeshOf<FallenLeaves>(), MeshOf<FallenLeaves>(), MeshOf<Art::Flowers>()},
                 {.count = 100,
                  .area = {{-16, 0, -16}, {16, 0, 16}},
                  .spacing = 1.8f,
                  .smallest = 0.7f,
                  .largest = 1,
                  .keepClear = within(3.8f, kGladeRadius - 0.8f),
                  .material = {.castsShadow = false}});
}

}  // namespace

void AddGlade() {
    Environment::Current() = Art::DaySky();
    // Has to follow the sky, whose assignment replaces the current environment.
    Environment::Current().shadowDistance = 44;

    const Material flat{.gloss = 0, .castsShadow = false};
    Object& glade = Scene::Add("Glade");
    // The box is 1 thick and sunk by half, which puts its top at height 0. It reaches 38 each way;
    // a monster 17 beyond a hero who stands at the stones, 16 out, needs 33.
    Art::Place(glade, MeshOf<Ground>(), kZero, 0, 1, flat)
        .SetLayer(kGroundLayer)
        .Add<BoxCollider>(Vec3{kWalkableWidth, 1, kWalkableWidth}, kDown * 0.5f);
    Art::Place(glade, MeshOf<Plaza>(), kZero, 0, 1, flat);
    for (const Vec3& at : kStumps) {
        Object& stump = Art::Place(glade, MeshOf<Stump>(), at).SetLayer(kObstacleLayer);
        // Much taller than the 0.8 of the visible stump, so that the hero's sphere, centred at
        // height 1, meets a straight side. Without friction he slides around it.
        stump.Add<CapsuleCollider>(kStumpRadius, 6.0f).SetFriction(0);
    }
    AddBorder(glade);
    AddPlants(glade);
    glade.Add<WalkArea>(
        Navigation::BakeOptions{.layers = Physics::LayerBits(kGroundLayer, kObstacleLayer), .agentRadius = 0.4f});
}

}  // namespace HeroGame
