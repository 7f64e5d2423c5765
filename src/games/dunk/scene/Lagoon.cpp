#include "games/dunk/scene/Lagoon.h"

#include "art/Props.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "art/motion/Idle.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Environment.h"
#include "engine/scene/Scene.h"
#include "games/dunk/scene/Layouts.h"

namespace DunkGame {
namespace {

using namespace Art;

/// The dead zone reloads at a touch, so it lies deep enough for the splash to be seen first.
constexpr float kDeadDepth = 9;

class Splasher final : public Component {
public:
    void OnTriggerBegin(Collider& other) override {
        if (other.Owner().name != "Hips") return;
        Audio::Play(Sounds::Splash());
        PlayOnceAt(AddSplash(Owner(), kWhite).SetScale(2.2f), WithY(other.Owner().Position(), kWaterLevel));
    }
};

Model Sea() {
    return Model().Add(Shapes::Grid({400, 400}), kWater);
}
Model Ripple() {
    return Model(6).Ball(0.5f, kWhite, {.scale = {1.3f, 0.04f, 0.22f}});
}

Model Islet() {
    return Model()
        .Ball(3, kSand, {.at = kDown * 0.2f, .scale = {1.2f, 0.3f, 0.9f}})
        .Add(Palm(), {.at = {-0.8f, 0.5f, 0}, .scale = Vec3(1.2f)})
        .Add(Palm(), {.at = {1, 0.5f, 0.6f}, .angles = {0, 140, 0}})
        .Add(Bush(), {.at = {0.1f, 0.6f, -0.9f}})
        .Add(Rocks(), {.at = {2.6f, 0.1f, -1}});
}

Model Sailboat() {
    return Model()
        .Extrude(Outlines::Rounded({{-1.3f, 0.55f}, {-0.9f, -0.2f}, {0.8f, -0.2f}, {1.5f, 0.55f}}, 0.15f), 0.9f, kCoral)
        .Rod({0, 0.5f, 0}, {0, 3.2f, 0}, 0.05f, kWood)
        .Extrude({{0.1f, 0.8f}, {1.35f, 0.8f}, {0.1f, 3.1f}}, 0.05f, kWhite)
        .Extrude({{-0.1f, 0.8f}, {-0.1f, 2.7f}, {-1.1f, 0.8f}}, 0.05f, kYellow);
}

void AddScenery(Object& lagoon) {
    Place(lagoon, MeshOf<Sea>(), kUp * kWaterLevel, 0, 1, {.glow = 0.3f, .gloss = 0, .castsShadow = false});
    Scatter(lagoon, {MeshOf<Ripple>()},
            {.count = 70,
             .area = {{-14, kWaterLevel, -13}, {14, kWaterLevel, 34}},
             .spacing = 1.8f,
             .turn = 4,
             .material = {.color = kWater.Lighter(0.6f), .glow = 1, .castsShadow = false}})
        .Add<Idle>(IdleMotion{.drift = {0.35f, 0, 0}, .seconds = 6});
    for (const Vec3& at : {Vec3(-11, 0, 26), Vec3(21, 70, 66), Vec3(-6, 200, 62)}) {
        Place(lagoon, MeshOf<Islet>(), WithY(at, kWaterLevel), at.y, 1, {.glow = 0.15f});
    }
    Place(lagoon, MeshOf<Sailboat>(), {-1, kWaterLevel, 44}, 15, 1, {.glow = 0.3f})
        .Add<Idle>(IdleMotion{.drift = {1.5f, 0, 0}, .rock = {0, 0, 4}, .seconds = 11});
    for (const Vec3& at : {Vec3(-9, 12, 34), Vec3(9, 15, 40), Vec3(1, 9, 60), Vec3(-3, 22, 44)}) {
        Place(lagoon, MeshOf<LongCloud>(), at, 0, 1.5f, {.glow = 0.6f, .gloss = 0, .castsShadow = false})
            .Add<Idle>(IdleMotion{.drift = kRight, .seconds = 20, .phase = at.x / 7});
    }
}

}  // namespace

void AddLagoon() {
    Environment& environment = Environment::Current();
    environment.sunDirection = {-0.3f, -0.7f, 0.65f};
    environment.shadowDistance = 40;
    environment.fogStart = 70;
    environment.fogEnd = 150;

    Object& lagoon = Scene::Add("Lagoon");
    AddScenery(lagoon);
    for (const float side : {-1.0f, 1.0f}) {
        lagoon.AddChild("Pane", kForward * (side * 1.9f)).Add<BoxCollider>(Vec3{80, 80, 2}).SetFriction(0);
    }

    Object& surface = lagoon.AddChild("Surface", kUp * (kWaterLevel - 1));
    surface.Add<BoxCollider>(Vec3{400, 2, 20}).SetTrigger();
    surface.Add<Splasher>();
    lagoon.AddChild("Deadzone", kUp * (kWaterLevel - kDeadDepth - 5)).Add<BoxCollider>(Vec3{400, 10, 400}).SetTrigger();
}

std::vector<Gradient> LagoonSkies() {
    const auto sky = [](std::uint32_t low, std::uint32_t high) {
        return Gradient{{Color::Hex(low), Color::Hex(low), Color::Hex(low), Color::Hex(high)}};
    };
    return {sky(0xD9F3FF, 0x5FB0FF), sky(0xFFE8C8, 0xFF9A6B), sky(0xFFDDEE, 0x9B84FF), sky(0xE2FBEF, 0x4FC3E8)};
}

}  // namespace DunkGame
