#include "games/pingpong/scene/Court.h"

#include "art/Cues.h"
#include "art/Props.h"
#include "art/Skies.h"
#include "art/figure/Figure.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"

namespace PingpongGame {
namespace {

constexpr Color kTableTop = Color::Hex(0x1FAE8C);
constexpr Color kMat = Color::Hex(0xFFC9A3);
constexpr Vec2 kCourtSize{11, 29};

constexpr int kRows = 3, kSeats = 8;
constexpr float kFanScale = 1.55f, kSeatWidth = 1.75f;
constexpr float kStandZ = 16.8f, kRowDepth = 2, kRowRise = 0.7f;

/// Low enough for the flattest return to clear.
Model Net() {
    constexpr float kHeight = 0.42f, kHalf = kTableSize.x / 2 + 0.15f;
    constexpr int kStrings = 34;
    Model net;
    for (int i = 1; i < kStrings; ++i) {
        const float x = kHalf * (2 * static_cast<float>(i) / kStrings - 1);
        net.Box({0.025f, kHeight, 0.02f}, Art::kCream, {.at = {x, kHeight / 2, 0}, .round = 0});
    }
    for (const float y : {0.04f, 0.15f, 0.26f}) {
        net.Box({2 * kHalf, 0.025f, 0.02f}, Art::kCream, {.at = {0, y, 0}, .round = 0});
    }
    return net.Box({2 * kHalf, 0.08f, 0.06f}, kWhite, {.at = {0, kHeight - 0.03f, 0}})
        .Capsule(0.08f, 0.85f, Art::kInk, {.at = {kHalf, 0.1f, 0}, .mirror = true})
        .Box({0.35f, 0.16f, 0.24f}, Art::kInk, {.at = {kHalf - 0.1f, -0.2f, 0}, .mirror = true});
}

/// Its top is at y = 0.
Model Table() {
    constexpr float kLine = 0.09f, kLeg = kTableY - kFloorY;
    Model table;
    table.Box({kTableSize.x, 0.2f, kTableSize.y}, kWhite, {.at = {0, -0.115f, 0}, .round = 0.05f})
        .Box({kTableSize.x - 0.2f, 0.22f, kTableSize.y - 0.2f}, Art::kInk, {.at = {0, -0.3f, 0}})
        .Box({kTableSize.x / 2 - 1.6f * kLine, 0.02f, kTableSize.y - 2.6f * kLine}, kTableTop,
             {.at = {kTableSize.x / 4 - kLine / 2, -0.01f, 0}, .round = 0, .mirror = true});
    for (const float z : {-3.4f, -0.7f, 0.7f, 3.4f}) {
        table.Cylinder(0.11f, kLeg - 0.2f, Art::kSteel, {.at = {1.8f, -kLeg / 2, z}, .mirror = true})
            .Ball(0.17f, Art::kInk, {.at = {1.8f, 0.15f - kLeg, z}, .mirror = true})
            .Rod({-1.8f, -0.85f, z}, {1.8f, -0.85f, z}, 0.06f, Art::kSteel);
    }
    return table.Add(Net());
}

Model Barrier(Color color) {
    return Model()
        .Box({2.6f, 1.05f, 0.2f}, {color.Darker(0.08f), color}, {.at = {0, 0.68f, 0}, .round = 0.09f})
        .Extrude(Outlines::Star(0.32f, 0.16f), 0.26f, Art::kCream, {.at = {0, 0.66f, 0}})
        .Box({0.16f, 0.18f, 0.7f}, Art::kCream, {.at = {1, 0.09f, 0}, .mirror = true});
}

Model Ground() {
    Model ground;
    ground.Add(Shapes::Grid({300, 300}), Art::kGrass, {.at = {0, -0.1f, 0}})
        .Box({kCourtSize.x + 2, 0.2f, kCourtSize.y + 2}, Art::kCream, {.at = {0, -0.13f, 0}})
        .Add(Shapes::Grid(kCourtSize), kMat)
        .Add(Shapes::Ring(3.7f, 3.85f, 64), Art::kCream, {.at = {0, 0.015f, 0}});
    for (const float z : {-9.f, 9.f}) {
        ground.Add(Shapes::Grid({kCourtSize.x, 0.15f}), Art::kCream, {.at = {0, 0.015f, z}});
    }

    const auto barrier = [](int i) { return Barrier(i % 2 == 0 ? Art::kBlue : Art::kViolet); };
    for (int i = 0; i < 4; ++i) {
        ground.Add(barrier(i), {.at = {2.75f * (static_cast<float>(i) - 1.5f), 0, kCourtSize.y / 2}});
    }
    for (int i = 0; i < 10; ++i) {
        const Vec3 at{kCourtSize.x / 2, 0, 2.85f * (static_cast<float>(i) - 4.5f)};
        ground.Add(barrier(i), {.at = at, .angles = {0, 90, 0}, .mirror = true});
    }
    return ground;
}

Vec3 RowFloor(int row) {
    return {0, kRowRise * static_cast<float>(row + 1), kStandZ + kRowDepth * static_cast<float>(row)};
}

Model Stand() {
    constexpr float kWidth = kSeats * kSeatWidth + 1.5f;
    Model stand;
    for (int row = 0; row < kRows; ++row) {
        const Vec3 floor = RowFloor(row);
        stand.Box({kWidth, floor.y, kRowDepth}, {Art::kYellow, Art::kCream}, {.at = WithY(floor, floor.y / 2)});
    }
    return stand;
}

void AddFans(Object& park, const std::function<float()>& points) {
    static const StateMachinePtr machine =
        StateMachine("Idle", Art::Clips::Idle()).Once("Cheer", Art::Clips::Cheer()).Build();
    constexpr std::array kFolk{Art::Preset::Sunny,    Art::Preset::Punk,   Art::Preset::Sailor,
                               Art::Preset::Princess, Art::Preset::Cowboy, Art::Preset::Scholar};
    Generator chance(4);
    for (int i = 0; i < kRows * kSeats; ++i) {
        const int row = i / kSeats;
        const float x = kSeatWidth * (static_cast<float>(i % kSeats) - (kSeats - 1) / 2.f) + chance.Float(-0.3f, 0.3f);
        Art::Figure& fan = Art::AddFigure(park, Art::OutfitOf(kFolk[(i + 2 * row) % kFolk.size()]).ForCrowd(), machine);
        fan.Owner().SetLocalPose(WithX(RowFloor(row), x), Euler({0, 180 + 3 * x, 0})).SetLocalScale(kFanScale);
        fan.Anim().speed = chance.Float(0.8f, 1.25f);
        fan.Owner().Add<Art::OnRise>(points,
                                     [animator = Ref<Animator>(fan.Anim())](float) { animator->SetTrigger("Cheer"); });
    }
}

}  // namespace

void AddCourt(const std::function<float()>& points) {
    Environment& environment = Environment::Current() = Art::DaySky();
    environment.sunDirection = {-0.35f, -0.8f, 0.45f};
    environment.shadowDistance = 44;
    // A haze over the stand keeps the score legible.
    environment.fogStart = 29;
    environment.fogEnd = 62;

    Scene::Add("Table", {0, kTableY, 0}).Add<MeshView>(MeshOf<Table>(), Material{.gloss = 0.15f});
    Object& park = Scene::Add("Park", {0, kFloorY, 0});
    park.AddChild("Ground").Add<MeshView>(MeshOf<Ground>(), Material{.gloss = 0});
    Art::Place(park, MeshOf<Stand>());
    AddFans(park, points);
    Art::Scatter(park, {MeshOf<Art::Tree>(), MeshOf<Art::BlossomTree>(), MeshOf<Art::Bush>()},
                 {.count = 44,
                  .area = {{-26, -0.1f, -4}, {26, -0.1f, 38}},
                  .spacing = 4.2f,
                  .smallest = 1.7f,
                  .largest = 2.3f,
                  .keepClear = [](Vec3 at) { return std::abs(at.x) < 10 && at.z < 25; }});
}

}  // namespace PingpongGame
