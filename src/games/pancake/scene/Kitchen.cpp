/*
 * Builds the set round the stack: stand, counter, wall and furnishings as Models, with clouds and
 * trees beyond the window. The heights hang from a few constants, with the plate's top at y = 0,
 * where the stack begins, and the counter's top at kCounterY. AddKitchen places the meshes under
 * one object and gives it and the stand a box collider each. Those boxes are sized apart from the
 * meshes, so a shape that moves needs its box moved too.
 */
#include "games/pancake/scene/Kitchen.h"

#include "art/Props.h"
#include "art/motion/Idle.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Environment.h"
#include "engine/scene/Scene.h"
#include "games/pancake/scene/Food.h"
#include "games/pancake/scene/Kitchenware.h"

namespace PancakeGame {
namespace {

using namespace Art;

constexpr float kCounterY = -1.5f;
constexpr float kFloorY = -6;
constexpr float kWallZ = 4.2f;
constexpr float kWallTop = 6;
constexpr float kRoomWidth = 36;
constexpr float kPlateRadius = kPieceWidth / 2 + 0.1f;
constexpr Color kWallColor = Color::Hex(0xFFE9D2);
constexpr Color kCupboardColor = Color::Hex(0x8EDFC8);

// The plate is 0.1 thick and centred at -0.05, which puts its top at exactly y = 0. The foot
// starts at kCounterY, so the stem has to stretch if the counter is lowered.
Model CakeStand() {
    return Model(Shapes::kHigh)
        .Lathe({{0, kCounterY},
                {0.62f, kCounterY},
                {0.62f, kCounterY + 0.08f},
                {0.3f, kCounterY + 0.2f},
                {0.13f, kCounterY + 0.45f},
                {0.11f, -0.5f},
                {0.2f, -0.24f},
                {0.5f, -0.1f},
                {0, -0.1f}},
               kBlue)
        .Ball(0.2f, kWhite, {.at = {0, -0.75f, 0}, .scale = {1, 0.7f, 1}})
        .Cylinder(kPlateRadius, 0.1f, kWhite, {.at = {0, -0.05f, 0}, .round = 0.04f})
        .Torus(kPlateRadius, 0.05f, kBlue, {.at = {0, -0.04f, 0}});
}

Model Counter() {
    constexpr float kFront = -2.6f, kDepth = kWallZ - kFront, kMiddle = kFront + kDepth / 2;
    constexpr float kHeight = kCounterY - kFloorY;
    Model counter;
    // The slab is 0.4 thick and centred 0.2 below kCounterY, so its top is at that height. The two
    // ground boxes have their tops at kFloorY and meet at kWallZ: cream indoors, grass outdoors.
    counter
        .Box({kRoomWidth, 0.4f, kDepth}, Color::Hex(0xF3CE9C), {.at = {0, kCounterY - 0.2f, kMiddle}, .round = 0.15f})
        .Box({kRoomWidth - 0.4f, kHeight, kDepth - 0.5f}, kCupboardColor.Darker(0.1f),
             {.at = {0, kFloorY + kHeight / 2 - 0.2f, kMiddle}})
        .Box({200, 1, 100}, kCream, {.at = {0, kFloorY - 0.5f, kWallZ - 50}, .round = 0})
        .Box({200, 1, 200}, kGrass, {.at = {0, kFloorY - 0.5f, kWallZ + 100}, .round = 0});
    // Eleven doors at a pitch of 3.1 and a width of 2.85 leave gaps of 0.25, through which the
    // darker box behind shows.
    for (int door = -5; door <= 5; ++door) {
        const float x = 3.1f * static_cast<float>(door);
        counter
            .Box({2.85f, kHeight - 1, 0.2f}, kCupboardColor, {.at = {x, kFloorY + kHeight / 2 - 0.1f, kFront + 0.2f}})
            .Rod({x - 0.45f, kCounterY - 1.1f, kFront}, {x + 0.45f, kCounterY - 1.1f, kFront}, 0.08f, kWhite);
    }
    return counter;
}

/// A checked cloth under the stand.
Model Cloth() {
    Model cloth;
    for (int row = -3; row <= 3; ++row) {
        for (int column = -3; column <= 3; ++column) {
            // The bit test gives 1 for negative odd numbers too, where % would give -1. Stripes is
            // thus 0, 1 or 2, and the blend towards coral 0, 0.36 or 0.72, as where two woven
            // stripes cross.
            const int stripes = (row & 1) + (column & 1);
            const Vec3 at{0.36f * static_cast<float>(column), 0, 0.36f * static_cast<float>(row)};
            cloth.Box({0.36f, 0.02f, 0.36f}, Lerp(kWhite, kCoral, 0.36f * static_cast<float>(stripes)),
                      {.at = at, .round = 0});
        }
    }
    return cloth;
}

/// Built round an opening for the window, through which the sky shows.
Model Wall() {
    constexpr float kSill = 1.1f, kLintel = 4.3f, kHalfWindow = 1.5f;
    // Each side wall is 18 - 1.5 = 16.5 wide. With kZ 0.2 behind kWallZ and walls 0.4 thick, the
    // inner face lies at kWallZ, where the tiles are set.
    constexpr float kSide = kRoomWidth / 2 - kHalfWindow, kZ = kWallZ + 0.2f, kMiddle = (kSill + kLintel) / 2;
    Model wall;
    wall.Box({kSide, kLintel - kSill, 0.4f}, kWallColor,
             {.at = {kHalfWindow + kSide / 2, kMiddle, kZ}, .round = 0, .mirror = true})
        .Box({kRoomWidth, kSill - kFloorY, 0.4f}, kWallColor, {.at = {0, (kSill + kFloorY) / 2, kZ}, .round = 0})
        .Box({kRoomWidth, kWallTop - kLintel, 0.4f}, kWallColor, {.at = {0, (kWallTop + kLintel) / 2, kZ}, .round = 0})
        .Box({kRoomWidth + 0.4f, 0.35f, 0.9f}, kWhite, {.at = {0, kWallTop, kZ}});

    wall.Box({0.18f, kLintel - kSill, 0.55f}, kWhite, {.at = {kHalfWindow, kMiddle, kZ}, .mirror = true})
        .Box({2 * kHalfWindow + 0.6f, 0.18f, 0.9f}, kWhite, {.at = {0, kSill, kZ - 0.15f}})
        .Box({2 * kHalfWindow + 0.2f, 0.18f, 0.55f}, kWhite, {.at = {0, kLintel, kZ}})
        .Box({2 * kHalfWindow, 0.09f, 0.1f}, kWhite, {.at = {0, kMiddle, kZ}})
        .Box({0.09f, kLintel - kSill, 0.1f}, kWhite, {.at = {0, kMiddle, kZ}})
        .Rod({-2.3f, kLintel + 0.3f, kWallZ - 0.2f}, {2.3f, kLintel + 0.3f, kWallZ - 0.2f}, 0.06f, kBark);
    for (const float x : {1.45f, 1.72f, 1.99f}) {
        wall.Capsule(0.18f, 3.1f, {kCoral.Lighter(0.35f), kCoral.Lighter(0.15f)},
                     {.at = {x, kLintel - 1.15f, kWallZ - 0.2f}, .mirror = true});
    }

    constexpr float kTile = 0.75f;
    // Three rows of 0.75 reach from the counter at -1.5 up to 0.75, which stays below the window
    // sill at 1.1. The 47 columns end at 17.625, just inside the wall's half width of 18.
    for (int row = 0; row < 3; ++row) {
        for (int column = -23; column <= 23; ++column) {
            const Vec3 at{kTile * static_cast<float>(column), kCounterY + kTile * (static_cast<float>(row) + 0.5f),
                          kWallZ};
            // A negative odd sum gives -1 here, so the test is against 0 and not 1.
            const Color glaze = (row + column) % 2 == 0 ? kWhite : Color::Hex(0xC5E8F7);
            wall.Extrude(Outlines::Rectangle(Vec2(kTile - 0.05f)), 0.08f, glaze, {.at = at, .round = 0.025f});
        }
    }
    return wall;
}

// The board's top is at y = 0, because the things on it stand on their origins.
Model Shelf() {
    return Model()
        .Box({3.6f, 0.14f, 0.9f}, kWood, {.at = {0, -0.07f, 0}})
        .Add(Jar(kViolet), {.at = {-1.2f, 0, 0}})
        .Add(Jar(kOrange), {.at = {-0.4f, 0, 0}})
        .Add(Mug(kMint), {.at = {0.4f, 0, 0}})
        .Add(PottedHerb(), {.at = {1.25f, 0, 0}});
}

Model Furnishings() {
    Model things;
    // The herb's height of 1.19 is the top of the window sill, 1.1 plus half of its 0.18, so it
    // must move with kSill in Wall.
    things.Add(Cloth(), {.at = {0, kCounterY, 0}, .angles = {0, 20, 0}})
        .Add(Toaster(), {.at = {-2, kCounterY, 2.9f}, .angles = {0, -18, 0}})
        .Add(SyrupBottle(), {.at = {1.45f, kCounterY, 3.1f}})
        .Add(Jar(kCoral), {.at = {2.2f, kCounterY, 2.3f}})
        .Add(Mug(kYellow), {.at = {-1.75f, kCounterY, 0.9f}, .angles = {0, 160, 0}})
        .Add(FruitBowl(), {.at = {4.3f, kCounterY, 2.4f}})
        .Add(FryingPan(), {.at = {-4.8f, kCounterY, 1.9f}, .angles = {0, 30, 0}})
        .Add(PottedHerb(), {.at = {-0.9f, 1.19f, kWallZ - 0.1f}});
    // Shelves on the left are turned half round, which puts the herb at the outer end on both
    // sides. The comparison with 8.9f is exact because x comes from the same literal.
    for (const float x : {-13.0f, -8.9f, -4.5f, 4.5f, 8.9f, 13.0f}) {
        things.Add(Shelf(),
                   {.at = {x, std::abs(x) == 8.9f ? 3.6f : 2.3f, kWallZ - 0.45f}, .angles = {0, x < 0 ? 180 : 0, 0}});
    }
    return things;
}

void AddClouds(Object& kitchen) {
    // The clouds climb from y = 4.5 to 33, so a tall stack still has some behind it. Angles of
    // 137.5 and 80 degrees scatter them in x and z, and the differing phases keep them from
    // drifting in step.
    for (int i = 0; i < 16; ++i) {
        const auto step = static_cast<float>(i);
        const Vec3 at{7 * SinDeg(137.5f * step) - 1, 4.5f + 1.9f * step, 15 + 4 * CosDeg(80 * step)};
        Place(kitchen, i % 2 == 0 ? MeshOf<Cloud>() : MeshOf<LongCloud>(), at, 0, 1,
              {.glow = 0.5f, .gloss = 0, .castsShadow = false})
            .Add<Idle>(IdleMotion{.drift = {0.8f, 0, 0}, .seconds = 14, .phase = 0.37f * step});
    }
}

}  // namespace

void AddKitchen() {
    Environment::Current().shadowDistance = 30;
    Environment::Current().sunDirection = {-0.42f, -0.66f, 0.62f};
    Object& kitchen = Scene::Add("Kitchen");
    Place(kitchen, MeshOf<Counter>());
    Place(kitchen, MeshOf<Wall>(), kZero, 0, 1, {.glow = 0.35f});
    Place(kitchen, MeshOf<Furnishings>());
    AddClouds(kitchen);
    // The trees start at z = 14, well behind the wall at 4.2, and stand on the grass at kFloorY.
    Scatter(kitchen, {MeshOf<Tree>(), MeshOf<BlossomTree>()},
            {.count = 22,
             .area = {{-34, kFloorY, 14}, {16, kFloorY, 30}},
             .spacing = 4,
             .smallest = 1.5f,
             .largest = 2.1f});

    // The box is centred at -0.05 and 0.1 thick like the plate, so the first piece rests on the
    // visible surface. It is a square as wide as a piece, not the plate's full circle.
    Place(kitchen, MeshOf<CakeStand>())
        .Add<BoxCollider>(Vec3{kPieceWidth, 0.1f, kPieceWidth}, Vec3{0, -0.05f, 0})
        .SetFriction(1);
    // Its top is at kCounterY, 0.3 below the top of the dead zone at -1.2, so a piece that comes
    // to rest on the counter lies within the zone.
    kitchen.Add<BoxCollider>(Vec3{kRoomWidth, 2, 4}, Vec3{0, kCounterY - 1, 0});
}

std::vector<Gradient> KitchenSkies() {
    return {
        {{Color::Hex(0xF2FAFF), Color::Hex(0xBFE6FF), Color::Hex(0x6DB9FF)}},
        {{Color::Hex(0xFFF0CF), Color::Hex(0xFFCFA3), Color::Hex(0xFF9A6B)}},
        {{Color::Hex(0xFFD9EC), Color::Hex(0xD9B3FF), Color::Hex(0x8C7BFF)}},
        {{Color::Hex(0xF4FFE8), Color::Hex(0xB4F2DE), Color::Hex(0x55CFE0)}},
    };
}

}  // namespace PancakeGame
