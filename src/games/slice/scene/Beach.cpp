/*
 * Builds the backdrop as one "Beach" object whose children are placed meshes. The functions above
 * AddBeach each return a Model in its own space, and AddBeach gives them position, turn, size and
 * material. SetLight changes the current Environment rather than the object, so the light does not
 * go away with the beach. Surf, boat and clouds also get an Idle motion; the rest stands still.
 */
#include "games/slice/scene/Beach.h"

#include "art/Palette.h"
#include "art/Props.h"
#include "art/motion/Idle.h"
#include "engine/render/Environment.h"
#include "engine/scene/Scene.h"

namespace SliceGame {
namespace {

constexpr float kShoreZ = 17;

// Both boxes are centred on their positions. The sand's top lies at y 0 and it ends at z 17, while
// the water's top lies at -0.2 and starts at z 0. The overlap keeps a gap from opening at the
// shoreline, and the step in height keeps the two tops from flickering.
Model Shore() {
    return Model()
        .Box({120, 1, 50}, Art::kSand, {.at = {0, -0.5f, kShoreZ - 25}, .round = 0})
        .Box({400, 1, 400}, Art::kWater, {.at = {0, -0.7f, 200}, .round = 0});
}

Model Surf() {
    Model surf;
    // Balls of radius 1.5 stand only 2.1 apart, so they merge into one band, and the sine shifts
    // them to and fro for an uneven edge.
    for (int i = -8; i <= 8; ++i) {
        const auto n = static_cast<float>(i);
        surf.Ball(1.5f, kWhite, {.at = {n * 2.1f, -0.1f, 0.5f * std::sin(n * 2.3f)}, .scale = {1, 0.12f, 1}});
    }
    return surf;
}

Model Awning() {
    Model awning;
    // Strips are as wide as their distance, 1.2, so they touch without overlapping. An odd
    // negative i gives a remainder of -1, hence the test against 0.
    for (int i = -4; i <= 4; ++i) {
        const Color color = i % 2 == 0 ? Art::kCoral : Art::kCream;
        const float x = 1.2f * static_cast<float>(i);
        awning.Extrude(Outlines::Rectangle({1.2f, 12}, 0.58f), 0.2f, color, {.at = {x, 22, 0}});
    }
    return awning;
}

Model FruitCrate() {
    Model crate;
    for (const float y : {0.2f, 0.62f}) crate.Box({1.7f, 0.36f, 1.3f}, Art::kWood, {.at = {0, y, 0}});
    crate.Box({0.2f, 0.9f, 1.36f}, Art::kBark, {.at = {0.78f, 0.45f, 0}, .mirror = true});
    for (const Vec3& at : {Vec3{0.48f, 0.95f, -0.28f}, {0, 0.95f, -0.3f}, {0.45f, 0.95f, 0.3f}, {0.24f, 1.3f, 0}})
        crate.Ball(0.28f, {Art::kOrange, Art::kYellow}, {.at = at, .mirror = true});
    return crate;
}

Model Sailboat() {
    return Model()
        .Extrude({{-1.6f, 0.6f}, {-1, 0}, {1, 0}, {1.8f, 0.6f}}, 1, Art::kCoral)
        .Extrude({{0.1f, 0.8f}, {1.5f, 0.8f}, {0.1f, 3.4f}}, 0.1f, kWhite)
        .Extrude({{-1.2f, 0.8f}, {-0.1f, 0.8f}, {-0.1f, 2.8f}}, 0.1f, Art::kYellow);
}

Model Starfish() {
    return Model().Extrude(Outlines::Rounded(Outlines::Star(0.55f, 0.24f), 0.12f), 0.14f, Art::kOrange,
                           {.at = {0, 0.05f, 0}, .angles = {90, 0, 0}});
}

void SetLight() {
    Environment& air = Environment::Current();
    air.sky = {
        {Color::Hex(0xE4F8FF), Color::Hex(0xE4F8FF), Color::Hex(0xD8F3FF), Color::Hex(0x8FD0FF), Color::Hex(0x5FB0FF)}};
    air.sunDirection = {-0.4f, -0.7f, 0.6f};
    air.fogStart = 90;
    air.fogEnd = 330;
    air.shadowDistance = 58;
}

}  // namespace

Art::Figure& AddBeach() {
    SetLight();
    Object& beach = Scene::Add("Beach");
    const Material flat{.glow = 0.45f, .gloss = 0, .castsShadow = false};
    Art::Place(beach, MeshOf<Shore>(), kZero, 0, 1, {.glow = 0.2f, .gloss = 0, .castsShadow = false});
    Art::Place(beach, MeshOf<Surf>(), {0, 0, kShoreZ + 0.6f}, 0, 1, flat)
        .Add<Art::Idle>(Art::IdleMotion{.drift = {0.4f, 0, 0.5f}, .seconds = 4});
    Art::Place(beach, MeshOf<Awning>(), {0, 0, -0.4f}, 0, 1, flat);
    Art::Place(beach, MeshOf<FruitCrate>(), {-3.5f, 0, -0.6f}, 15, 1, {.glow = 0.15f});
    Art::Place(beach, MeshOf<Sailboat>(), {-9, -0.3f, 150}, 0, 1.2f, flat)
        .Add<Art::Idle>(Art::IdleMotion{.rock = {0, 0, 4}, .seconds = 3});
    for (const float side : {-1.0f, 1.0f}) {
        Art::Place(beach, MeshOf<Art::Palm>(), {side * 6.3f, 0, 8 + side}, 90 + side * 90, 1.15f);
        Art::Place(beach, MeshOf<Starfish>(), {side * 3, 0, -3.4f + side * 0.6f}, side * 20);
        Art::Place(beach, MeshOf<Art::Rocks>(), {side * 9, 0, 15}, side * 50, 1.4f);
    }
    // The phase comes from the height, 0.7 for the first cloud and 0.5 for the second, so that
    // they do not drift in step.
    for (const Vec3& at : {Vec3{-11, 21, 60}, {12, 15, 70}, {-4, 13, 90}, {-24, 14, 80}, {23, 25, 70}}) {
        Art::Place(beach, MeshOf<Art::LongCloud>(), at, 0, 1.7f, Art::kCloudLook)
            .Add<Art::Idle>(Art::IdleMotion{.drift = {1.5f, 0, 0}, .seconds = 24, .phase = at.y / 30});
    }

    Object& customer = beach.AddChild("Customer", {3.45f, 0, -0.6f});
    customer.SetLocalAngles({0, 205, 0}).SetLocalScale(1.75f);
    return Art::AddFigure(customer);
}

}  // namespace SliceGame
