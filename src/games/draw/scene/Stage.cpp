#include "games/draw/scene/Stage.h"

#include "art/Palette.h"
#include "art/Props.h"
#include "art/Skies.h"
#include "art/motion/Idle.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/WorldLabel.h"
#include "games/draw/scene/Western.h"

namespace DrawShooterGame {
namespace {

constexpr float kFenceReach = 0.62f;  // From a gunman's spot.
constexpr float kPaperDepth = 1.6f;

void AddFences(Object& stage, Vec3 spot) {
    for (const float side : {-1.0f, 1.0f}) {
        Object& fence = stage.AddChild("Fence", spot + Vec3(side * (kFenceReach + 0.25f), 14, 0));
        fence.SetLayer(kStanceLayer).Add<BoxCollider>(Vec3{0.5f, 30, 2}).SetFriction(0);
    }
}

Model Sand() {
    return Model().Box({400, 1, 400}, Art::kSand, {.at = {0, -0.5f, 0}, .round = 0});
}

Model Paper() {
    constexpr Color kRule = Color::Hex(0xCFE2F7);
    Model paper;
    paper.Box({30, 30, 0.1f}, Art::kCream, {.at = {0, 10, kPaperDepth + 0.06f}, .round = 0});
    for (int i = -16; i <= 20; ++i) {
        const float along = 0.5f * static_cast<float>(i);
        paper.Box({0.02f, 30, 0.01f}, kRule, {.at = {along, 10, kPaperDepth}, .round = 0});
        paper.Box({30, 0.02f, 0.01f}, kRule, {.at = {0, along, kPaperDepth}, .round = 0});
    }
    return paper;
}

/// Dashed arrows from the rival's gun to the player's head, chest and knees.
Model LinesOfFire() {
    const Vec3 gun = kRivalSpot + Vec3(0, 1.1f, 0);
    Model arrows(Shapes::kLow);
    for (const float height : {0.45f, 1.05f, 1.65f}) {
        const Vec3 tip = kPlayerSpot + Vec3(0.6f, height + 0.25f, 0.15f);
        const Vec3 back = Normalized(WithZ(gun - tip, 0));
        for (int dash = 0; dash < 11; ++dash) {
            const Vec3 from = tip + back * (0.3f * static_cast<float>(dash));
            arrows.Rod(from, from + back * 0.15f, 0.014f, Art::kCoral);
        }
        for (const float barb : {-35.0f, 35.0f}) {
            arrows.Rod(tip, tip + AngleAxis(barb, kForward) * back * 0.16f, 0.014f, Art::kCoral);
        }
    }
    return arrows;
}

void AddShop(Object& town, const MeshPtr& mesh, std::string_view sign, Vec3 at, float yaw) {
    Object& board = Art::Place(town, mesh, at, yaw, 1, {.glow = 0.15f}).AddChild("Sign", kShopSign);
    board.Add<WorldLabel>(sign, 0.6f, TextStyle{.color = Art::kBark.Darker(0.3f), .outlined = false}).facesCamera =
        false;
}

void AddShops(Object& town) {
    static const MeshPtr saloon = Shop(Color::Hex(0xFFB38A), Art::kCoral).Build();
    static const MeshPtr bank = Shop(Color::Hex(0x9FE3CF), Art::kViolet).Build();
    static const MeshPtr hotel = Shop(Color::Hex(0xFFE08A), Art::kBlue).Build();
    AddShop(town, saloon, "SALOON", {-5.2f, 0, 33}, -8);
    AddShop(town, bank, "BANK", {0.4f, 0, 37}, 0);
    AddShop(town, hotel, "HOTEL", {6.2f, 0, 35}, 10);
    AddShop(town, hotel, "STORE", {-10.8f, 0, 30}, -20);
    AddShop(town, saloon, "STABLE", {12, 0, 31}, 25);
}

void AddDesert(Object& town) {
    Art::Scatter(town, {MeshOf<Mesa>()},
                 {.count = 12, .area = {{-60, 0, 62}, {80, 0, 85}}, .spacing = 12, .smallest = 0.7f, .largest = 1.2f});
    Art::Scatter(town, {MeshOf<Art::Cactus>(), MeshOf<Art::Rocks>()},
                 {.count = 14,
                  .area = {{-14, 0, 7}, {16, 0, 24}},
                  .spacing = 2.5f,
                  .smallest = 0.6f,
                  .largest = 0.9f,
                  .keepClear = [](Vec3 at) { return std::abs(at.x) < 5; }});
    Art::Scatter(town, {MeshOf<Pebbles>()}, {.count = 60, .area = {{-9, 0, -9}, {9, 0, 10}}, .spacing = 1.2f});
    Art::Scatter(town, {MeshOf<Art::Cloud>(), MeshOf<Art::LongCloud>()},
                 {.count = 14,
                  .area = {{-30, 13, 44}, {40, 26, 52}},
                  .spacing = 7,
                  .smallest = 1.1f,
                  .largest = 1.7f,
                  .turn = 10,
                  .material = Art::kCloudLook});
    Art::Place(town, MeshOf<Art::Cactus>(), {2.2f, 0, -3.6f}, 20, 0.45f);
    Art::Place(town, MeshOf<Art::Rocks>(), {1.5f, 0, -3.9f}, 70, 0.35f);
    Art::Place(town, MeshOf<Art::Barrel>(), {-4.4f, 0, 4});
    Art::Place(town, MeshOf<Art::Crate>(), {2.3f, 0, 0.3f}, 15, 0.8f);
    Art::Place(town, MeshOf<Tumbleweed>(), {-2, 0.42f, 22})
        .Add<Art::Idle>(Art::IdleMotion{.drift = {1.4f, 0, 0}, .rock = {0, 0, -170}, .seconds = 7});
}

}  // namespace

void AddStage() {
    Environment& air = Environment::Current() = Art::DaySky();
    air.sky = {
        {Color::Hex(0xFFEBCB), Color::Hex(0xFFEBCB), Color::Hex(0xFFE3C4), Color::Hex(0x9AD4FF), Color::Hex(0x5FAEFF)}};
    air.sunDirection = {-0.35f, -0.7f, 0.62f};
    air.fogStart = 75;
    air.fogEnd = 170;

    Physics::SetLayersCollide(kStanceLayer, kLimbLayer, false);
    for (const int layer : {kStanceLayer, kLimbLayer, kBallLayer}) Physics::SetLayersCollide(kBallLayer, layer, false);

    Object& stage = Scene::Add("Stage");
    Art::Place(stage, MeshOf<Sand>(), kZero, 0, 1, {.gloss = 0, .castsShadow = false});
    stage.AddChild("Ground", {0, -2, 0}).Add<BoxCollider>(Vec3{60, 4, 60});
    static const MeshPtr lookout = Lookout(kRivalSpot.y).Build();
    Art::Place(stage, lookout, kRivalSpot + Vec3(0, 0, 0.2f)).Add<BoxCollider>(kDeckSize, kDown * (kDeckSize.y / 2));
    AddFences(stage, kPlayerSpot);
    AddFences(stage, kRivalSpot);
}

Object& AddTown() {
    Object& town = Scene::Add("Town");
    AddShops(town);
    AddDesert(town);
    return town;
}

Object& AddSketchPad() {
    Object& pad = Scene::Add("SketchPad");
    Art::Place(pad, MeshOf<Paper>(), kZero, 0, 1, {.glow = 0.8f, .gloss = 0, .castsShadow = false});
    Art::Place(pad, MeshOf<LinesOfFire>(), kZero, 0, 1, {.glow = 1, .castsShadow = false});
    return pad;
}

}  // namespace DrawShooterGame
