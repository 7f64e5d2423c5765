/*
 * Lays out the surroundings of a level and builds its two kinds of trap. Small functions describe
 * the models, and AddCity repeats streets and houses along z, as far as the giant's place in the
 * layout calls for. A single flat box collider in AddCity serves as the ground. Both traps pass
 * through MakeTrap for their tag, layer and trigger; the drum becomes a template to copy, while a
 * saw goes straight into its parent.
 */
#include "games/giant/scene/City.h"

#include "art/Palette.h"
#include "art/Props.h"
#include "art/motion/Idle.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/shapes/Model.h"
#include "games/giant/LRLoop.h"
#include "games/giant/scene/Cars.h"

namespace GiantGame {
namespace {

using namespace Art;

constexpr float kBlockLength = 30;
constexpr float kPavementEdge = 7;
constexpr float kHouseWidth = 7;
constexpr float kBeyondGiant = 270;  ///< The city goes on until the fog has it.
constexpr Color kAsphalt = Color::Hex(0xA3A9C6);
constexpr Color kWindow = Color::Hex(0x8FC4F0);

Model Lamp() {
    return Model(Shapes::kLow)
        .Cylinder(0.07f, 3.4f, kSteel, {.at = {0, 1.7f, 0}, .round = 0})
        .Ball(0.28f, kYellow.Lighter(0.6f), {.at = {0, 3.5f, 0}});
}

/// One block's length of road and pavement.
Model Street() {
    Model street;
    // Only the right half is drawn until Mirror adds the left. The road box is 1 thick and centred
    // at -0.5, so its surface is at height 0, the same as the top of the ground collider.
    street.Box({kRoadHalfWidth, 1, kBlockLength}, kAsphalt, {.at = {kRoadHalfWidth / 2, -0.5f, 0}, .round = 0})
        .Box({kPavementEdge - kRoadHalfWidth, 0.3f, kBlockLength}, kCream.Darker(0.04f),
             {.at = {(kPavementEdge + kRoadHalfWidth) / 2, 0, 0}, .round = 0})
        .Box({0.14f, 0.04f, kBlockLength}, kYellow, {.at = {kRoadHalfWidth - 0.4f, 0, 0}, .round = 0});
    // Lamps stand 15 apart, across a seam too: 7.5 here, then 30 - 7.5 = 22.5 in the next block.
    for (const float z : {-7.5f, 7.5f}) street.Add(Lamp(), {.at = {kRoadHalfWidth + 0.6f, 0, z}});
    street.Mirror();
    // Comes after Mirror, as the dashes lie on the middle line and would be doubled. They sit from
    // -12.5 to 12.5 in steps of 5, and the next block's first is at 17.5, so the rhythm runs on.
    for (int dash = -3; dash < 3; ++dash) {
        street.Box({0.18f, 0.04f, 2.2f}, kWhite, {.at = {0, 0, (static_cast<float>(dash) + 0.5f) * 5}, .round = 0});
    }
    return street;
}

/// White, to be tinted; alike from all four sides.
MeshPtr House(int floors) {
    constexpr float kStorey = 2.3f, kWall = kHouseWidth / 2;
    const float height = static_cast<float>(floors) * kStorey + 0.6f;
    Model house;
    // Starts at 1 because the ground floor gets the wide window and awning below. House(2) is 5.2
    // high and has a single row, centred at 3.6.
    for (int floor = 1; floor < floors; ++floor) {
        for (const float x : {-2.0f, 0.0f, 2.0f}) {
            house.Box({1.2f, 1.3f, 0.16f}, kWindow,
                      {.at = {x, static_cast<float>(floor) * kStorey + 1.3f, kWall}, .round = 0});
        }
    }
    // Around repeats the front made so far on all four sides. Walls and roof follow it, since one
    // copy of them is enough.
    return house.Box({4.6f, 1.6f, 0.16f}, kWindow, {.at = {0, 1, kWall}, .round = 0})
        .Box({5.2f, 0.14f, 1.2f}, kCoral, {.at = {0, 2.1f, kWall + 0.4f}, .angles = {20, 0, 0}, .round = 0})
        .Around(4)
        .Box({kHouseWidth, height, kHouseWidth}, {kWhite.Darker(0.08f), kWhite},
             {.at = {0, height / 2, 0}, .round = 0.3f})
        .Box({kHouseWidth + 0.6f, 0.5f, kHouseWidth + 0.6f}, kWhite, {.at = {0, height, 0}})
        .Build();
}

void AddHouses(Object& city, const Layout& layout) {
    static const std::array houses{House(2), House(3), House(4), House(5)};
    // Seeded from the layout, so a level gets the same town each time it is built. All draws share
    // one sequence: adding or dropping one shifts those after it.
    Generator town(static_cast<std::uint64_t>(layout.slots));
    for (int lot = -1; lot < ToInt((layout.GiantZ() + kBeyondGiant / 2) / 10); ++lot) {
        const float z = static_cast<float>(lot) * 10;
        // Near the finish and the giant, houses step back from 11.5 to 22 to open the square. With
        // a finish at 100 and a giant at 130, that holds for lots from 80 to 160.
        const bool onSquare = z > layout.FinishZ() - 25 && z < layout.GiantZ() + 35;
        for (const float side : {-1.0f, 1.0f}) {
            const Material walls{.color = town.Pick(kToyColors).Lighter(0.55f), .glow = 0.25f, .gloss = 0};
            Place(city, town.Pick(houses), {side * (onSquare ? 22.0f : 11.5f), 0, z}, 0, 1, walls);
            // Even lots get a tree, halfway to the next house. The test is against 0 because lot
            // -1 leaves a remainder of -1, not 1.
            if (lot % 2 != 0 || z > layout.GiantZ() + 40) continue;
            const MeshPtr& tree = lot % 4 == 0 ? MeshOf<Tree>() : MeshOf<BlossomTree>();
            Place(city, tree, {side * (onSquare ? 12.0f : 6.2f), 0, z + 5}, town.Float(0, 360), onSquare ? 1.3f : 0.9f);
        }
    }
}

Model Lawn() {
    // The top is at -0.1, just below the road's surface, so the two do not flicker through each
    // other.
    return Model().Box({600, 1, 1200}, kGrass, {.at = {0, -0.6f, 0}, .round = 0});
}

Model Drum() {
    Model drum(Shapes::kLow);
    for (const float y : {-0.25f, 0.25f})
        drum.Cone(0.18f, 0.02f, 0.4f, kCream, {.at = {0, y, 0.68f}, .angles = {90, 0, 0}, .round = 0});
    return drum.Around(6)
        .Cylinder(0.55f, 1.1f, kRed, {.sides = 16})
        .Cylinder(0.57f, 0.12f, kInk, {.round = 0, .sides = 16});
}

Model DrumStand() {
    return Model()
        .Cylinder(0.75f, 0.2f, kYellow, {.at = {0, 0.1f, 0}})
        .Cylinder(0.14f, 1.6f, kInk, {.at = {0, 0.8f, 0}});
}

Model Blade() {
    Model blade =
        Model().Cone(0.24f, 0.02f, 0.4f, kCream, {.at = {0, 0, 0.9f}, .angles = {90, 0, 0}, .round = 0, .sides = 4});
    blade.Around(10).Cylinder(0.8f, 0.36f, kRed).Cylinder(0.3f, 0.6f, kInk);
    // The blade is built lying flat, then tipped so that its axle points along x and the disc
    // stands upright along the road.
    return Model().Add(blade, {.angles = {0, 0, 90}});
}

Model SawRail() {
    return Model()
        .Box({2 * kRoadHalfWidth, 0.06f, 1.3f}, kYellow, {.round = 0})
        .Box({2 * kRoadHalfWidth - 0.6f, 0.1f, 0.5f}, kInk, {.round = 0});
}

void MakeTrap(Object& object, Vec3 size, Vec3 center) {
    object.tag = "Trap";
    object.SetLayer(Layer::kTraps).Add<BoxCollider>(size, center).SetTrigger();
}

}  // namespace

void AddCity(const Layout& layout) {
    Object& city = Scene::Add("City");
    // Reaches from z = -200 to 800 with its top at 0. A layout that goes further needs a longer
    // box.
    city.Add<BoxCollider>(Vec3(200, 4, 1000), Vec3(0, -2, 300));
    Place(city, MeshOf<Lawn>(), {0, 0, 300}, 0, 1, {.gloss = 0, .castsShadow = false});
    for (int block = -1; block < ToInt((layout.GiantZ() + kBeyondGiant) / kBlockLength); ++block) {
        Place(city, MeshOf<Street>(), kForward * (static_cast<float>(block) * kBlockLength), 0, 1, {.gloss = 0});
    }
    AddHouses(city, layout);
    Scatter(city, {MeshOf<Cloud>(), MeshOf<LongCloud>()},
            {.count = 12,
             .area = {{-60, 34, 90}, {60, 55, 380}},
             .spacing = 25,
             .smallest = 3,
             .largest = 5,
             .turn = 20,
             .material = kCloudLook});
}

Object& AddTrapTemplate() {
    Object& trap = Scene::AddTemplate("Trap");
    // The way from the trap's origin down to the road: 1 to a car's origin and 0.5 more, so 1.5.
    const Vec3 road = kDown * (1 + kRideHeight);
    // The trigger belongs to the trap and not to the drum, so it does not turn with the spin. It
    // covers the road's surface up to 1.6.
    MakeTrap(trap, {1.1f, 1.6f, 1.1f}, road + kUp * 0.8f);
    Place(trap, MeshOf<DrumStand>(), road);
    Place(trap, MeshOf<Drum>(), road + kUp * 0.85f, 0, 1, {.glow = 0.2f}).Add<Idle>(IdleMotion{.spin = {0, 240, 0}});
    return trap;
}

void AddSaw(Object& parent, const Saw& saw) {
    Place(parent, MeshOf<SawRail>(), {0, 0, saw.z});
    // The axle is 0.65 up while the teeth reach 1.1 from it, so the lowest part of the blade is
    // sunk in the road.
    Object& blade = Place(parent, MeshOf<Blade>(), {0, 0.65f, saw.z}, 0, 1, {.glow = 0.2f});
    blade.name = "Saw";
    blade.Add<Body>().SetKinematic();
    MakeTrap(blade, {0.35f, 1.3f, 1.3f}, kZero);
    auto& sweep = blade.Add<LRLoop>();
    sweep.dist = kRoadHalfWidth - 0.6f;
    sweep.speed = saw.speed;
    sweep.rotateSpeed = -400;
}

}  // namespace GiantGame
