/*
 * Dresses the surroundings of the arena and sets its light, fog and shadows. The still scenery is
 * merged into three models, one for each material, while the clouds are separate objects because
 * they drift. The manager receives lists of skies and fog colours, and a handle to the fairground
 * alone, so that this part can be varied without touching the rest.
 */
#include "games/jelvo/scene/Candyland.h"

#include "art/Palette.h"
#include "art/Props.h"
#include "art/motion/Idle.h"
#include "engine/render/Environment.h"
#include "engine/scene/Scene.h"
#include "games/jelvo/scene/Sweets.h"

namespace JelvoGame {
namespace {

using namespace Art;

// Just below the arena floor, whose top is at 0, so that the icing does not cover the track.
constexpr float kGroundY = -0.35f;
constexpr Color kIcing = Color::Hex(0xFFD0E1);
/// Pale and flat, so that the blobs stand out against it.
const Material kBackdrop{.glow = 0.4f, .gloss = 0.1f, .castsShadow = false};

// All hills lie behind the arena, at a z of 24 or more. Each is turned by 17 degrees times its x,
// so that copies of one shape look different yet come out the same on every build: x = 7 gives 119
// degrees.
Model Land() {
    struct Hill {
        float x, z, width, height;
        Color color;
    };
    constexpr Color kMintIce = Color::Hex(0xA9EBD0), kBerry = Color::Hex(0xD3B8F7), kPeach = Color::Hex(0xFFC5A8);
    constexpr Hill kHills[] = {{-7.5f, 27, 6.5f, 5.6f, kBerry}, {7, 29, 7, 6.8f, kPeach},
                               {0.2f, 24, 5, 3.4f, kMintIce},   {-16, 24, 6, 4.2f, kMintIce},
                               {16.5f, 25, 6, 4.6f, kBerry},    {-1, 38, 8, 5.4f, kPink},
                               {-25, 28, 8, 6, kPeach},         {26, 28, 8, 6, kMintIce}};
    Model land;
    // The slab is 1 thick and centred 0.5 below kGroundY, which puts its top exactly at kGroundY.
    land.Box({200, 1, 70}, kIcing, {.at = {0, kGroundY - 0.5f, -5}, .round = 0});
    for (const Hill& hill : kHills) {
        land.Add(PuddingHill(hill.color), {.at = {hill.x, kGroundY, hill.z},
                                           .angles = {0, 17 * hill.x, 0},
                                           .scale = {hill.width, hill.height, hill.width}});
    }
    return land;
}

// Fills the middle distance, at z from 9 to 16, between the track and the hills.
Model Grove() {
    return Model()
        .Add(Lollipop(kCoral.Lighter(0.3f)), {.at = {-4.4f, kGroundY, 9}, .angles = {0, 0, 5}})
        .Add(Lollipop(kYellow.Lighter(0.2f)), {.at = {-2.9f, kGroundY, 14}, .angles = {0, 0, -6}, .scale = Vec3(0.75f)})
        .Add(Lollipop(kBlue.Lighter(0.4f)), {.at = {4.7f, kGroundY, 10}, .angles = {0, 0, -4}, .scale = Vec3(1.1f)})
        .Add(Lollipop(kMint.Lighter(0.3f)), {.at = {-9.5f, kGroundY, 11}, .scale = Vec3(1.2f), .mirror = true})
        .Add(IceCream(kPink), {.at = {3, kGroundY, 16}, .scale = Vec3(0.85f)})
        .Add(IceCream(kMint.Lighter(0.4f)), {.at = {-7.2f, kGroundY, 14}, .mirror = true});
}

/// Only some attempts have these.
Model Fairground() {
    return Model()
        .Add(Rainbow(12.5f), {.at = {0, 0, 46}})
        .Add(Cupcake(kViolet.Lighter(0.45f)), {.at = {2.6f, kGroundY, 7.5f}, .scale = Vec3(0.6f)})
        .Add(Cupcake(kYellow.Lighter(0.35f)), {.at = {-0.9f, kGroundY, 15}, .scale = Vec3(0.7f)});
}

Model Sprinkle() {
    return Model(6).Rod({-0.13f, 0.04f, 0}, {0.13f, 0.04f, 0}, 0.055f, kWhite);
}

// Covers the ground in front of the track, which ends at z = -1.65. Every colour gets its own
// seed, starting at 2, because a shared one could put all colours on the same spots.
void StrewSprinkles(Object& land) {
    std::uint64_t seed = 1;
    for (const Color color : kToyColors) {
        const Material sugar{.color = color.Lighter(0.3f), .glow = 0.2f, .gloss = 0.6f};
        Scatter(land, {MeshOf<Sprinkle>()},
                {.count = 16, .area = {{-8, kGroundY, -11}, {8, kGroundY, -2.2f}}, .material = sugar, .seed = ++seed});
    }
}

void AddClouds(Object& land) {
    constexpr Vec3 kClouds[] = {{-5.5f, 11.5f, 30}, {6, 14, 34},   {-3, 19, 36},
                                {13, 10.5f, 30},    {-14, 15, 32}, {5, 24, 32}};
    for (const Vec3& at : kClouds) {
        // The phase comes from the height, and no two clouds share one, so they do not drift in
        // step: 11.5 gives about 1.5 and 19 about 2.5.
        Place(land, at.x > 0 ? MeshOf<LongCloud>() : MeshOf<Cloud>(), at, 0, 1.4f, kCloudLook)
            .Add<Idle>(IdleMotion{.drift = {1.2f, 0, 0}, .seconds = 18, .phase = 0.13f * at.y});
    }
}

// The horizon colour fills the first two of four stops, which keeps the lowest band plain before
// the blend begins.
Gradient Sky(std::uint32_t horizon, std::uint32_t middle, std::uint32_t top) {
    return {{Color::Hex(horizon), Color::Hex(horizon), Color::Hex(middle), Color::Hex(top)}};
}

}  // namespace

void AddCandyland(JelvoGameManager& manager) {
    Environment& light = Environment::Current();
    // From high up, so that a blob's shadow shows where it will land.
    light.sunDirection = {-0.2f, -0.86f, 0.36f};
    light.ambientBelow = {0.60f, 0.52f, 0.58f};
    light.ambientAbove = {0.56f, 0.60f, 0.72f};
    light.fogStart = 36;
    light.fogEnd = 150;
    light.shadowDistance = 46;
    manager.materialsSky = {Sky(0xEAF8FF, 0xB5E2FF, 0x6DB9FF), Sky(0xFFF3DA, 0xFFD9B8, 0xFFAD8A),
                            Sky(0xFFEAF4, 0xDCC6FF, 0x9F92FF), Sky(0xF1FFF2, 0xB8F1E6, 0x62CFE6)};
    manager.fogColors = {Color::Hex(0xFFF1F6), Color::Hex(0xEDF6FF), Color::Hex(0xFFF6E4)};

    Object& land = Scene::Add("Candyland");
    Place(land, MeshOf<Land>(), kZero, 0, 1, kBackdrop);
    Place(land, MeshOf<Grove>(), kZero, 0, 1, {.glow = 0.35f, .gloss = 0.5f});
    // Placed as an object of its own, so that the manager can show or hide it without the land and
    // the grove.
    manager.enviroments = Place(land, MeshOf<Fairground>(), kZero, 0, 1, {.glow = 0.55f});
    StrewSprinkles(land);
    AddClouds(land);
}

}  // namespace JelvoGame
