/*
 * Sets the daylight and hangs the static surroundings of the roulette lane under one Fairground
 * object. Ground, rails and finish carry the colliders, while the sidelines and the skyline are
 * dressing placed around them. Meshes built here are kept in function statics, so both sidelines
 * share them and a second call doesn't build them again. Positions derive from the lane and podium
 * constants, so the scenery follows when those change.
 */
#include "games/roulette/scene/Fairground.h"

#include "art/Palette.h"
#include "art/Props.h"
#include "art/Skies.h"
#include "art/figure/Figure.h"
#include "art/motion/Idle.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshView.h"
#include "engine/scene/Scene.h"
#include "games/roulette/scene/Arena.h"
#include "games/roulette/scene/FairProps.h"

namespace RouletteGame {
namespace {

constexpr float kLaneMiddle = (kLaneStart + kLaneEnd) / 2;

void AddGround(Object& fair) {
    static const MeshPtr lawn = Model().Add(Shapes::Grid({400, 400}), Art::kGrass).Build();
    // The lawn lies slightly below zero, so the dial's thin discs stay clear of it.
    Art::Place(fair, lawn, {0, -0.03f, 0}, 0, 1, {.gloss = 0, .castsShadow = false});
    Art::Place(fair, MeshOf<Dial>(), kZero, 0, 1, {.gloss = 0, .castsShadow = false});
    // Two thick and centred at -1, so its top is exactly at height 0. It runs from z = -40 to 100.
    fair.AddChild("Floor").Add<BoxCollider>(Vec3{80, 2, 140}, Vec3{0, -1, 30});

    // The wall is 0.6 thick and its centre lies 0.3 outside the lane, so its inner face is exactly
    // at kLaneHalfWidth. Without friction a body pressed against it slides on instead of sticking.
    for (const float side : {-1.0f, 1.0f}) {
        fair.AddChild("Rail", {side * (kLaneHalfWidth + 0.3f), 0, kLaneMiddle})
            .Add<BoxCollider>(Vec3{0.6f, 1.7f, kLaneEnd - kLaneStart})
            .SetFriction(0);
    }
}

void AddFinish(Object& fair) {
    constexpr float kWidth = 2 * kLaneHalfWidth;
    static const MeshPtr gate = Art::FinishGate(kWidth + 1.2f, 4.4f).Add(Art::FinishLine(kWidth)).Build();
    Object& finish = Art::Place(fair, gate, {0, 0.01f, kFinishZ});
    finish.tag = "Finish";
    // The trigger covers z from 1 to 3 beyond the gate, so a runner has passed the line before it
    // fires. It is wider than the lane by 2 on each side.
    finish.Add<BoxCollider>(Vec3{kWidth + 4, 4, 2}, Vec3{0, 2, 2}).SetTrigger();

    static const MeshPtr podium = Art::Podium().Add(Shapes::Disc(4, 40), Art::kCream).Build();
    Art::Place(fair, podium, kPodium);
}

// Turn and phase come from z, so bunches at different depths don't sway in step. At z = 3 the turn
// is 120 degrees and the phase 0.11, at z = 5 they are 200 and 0.85.
void AddBalloons(Object& fair, Vec3 at) {
    Art::Place(fair, MeshOf<Balloons>(), at, at.z * 40, 1, {.glow = 0.2f, .gloss = 0.9f})
        .Add<Art::Idle>(Art::IdleMotion{.rock = {3, 0, 4}, .seconds = 3, .phase = Wrap(at.z * 0.37f, 1)});
}

// The side is -1 or 1 and mirrors every x position and turn.
void AddSidelines(Object& fair, float side) {
    constexpr float kSpan = 6;
    static const MeshPtr bunting = Bunting(kSpan).Build();
    static const std::array tents{Tent(Art::kCoral).Build(), Tent(Art::kBlue).Build(), Tent(Art::kViolet).Build()};
    static const std::array moods{StateMachine("Cheer", Art::Clips::Cheer()).Build(),
                                  StateMachine("Cheer", Art::Clips::Cheer2()).Build()};
    // Starts the right side one colour and one outfit later, so the two sides don't mirror each
    // other exactly.
    const int shift = side > 0 ? 1 : 0;
    for (int i = 0; i < 5; ++i) {
        // Gives -6, 0, 6, 12 and 18, so each bunting ends where the next one's pole stands.
        const float z = kSpan * static_cast<float>(i - 1);
        Art::Place(fair, bunting, {side * 4.85f, 0, z}, 0, 1, {.glow = 0.3f});
        Art::Place(fair, tents[(i + shift) % 3], {side * 9.5f, 0, 12 + 1.3f * z}, side * 60, 1, {.glow = 0.15f});

        // A turn of 115 degrees faces the fan across the lane and a little back towards the
        // oncoming runners.
        Object& fan = fair.AddChild("Fan", {side * 5.4f, 0, 13 + 0.55f * z + side}).SetAngles({0, -side * 115, 0});
        Art::AddFigure(fan, Art::OutfitOf(1 + i + shift).ForCrowd(), moods[i % 2]);
    }
    Art::Place(fair, tents[shift], kPodium + Vec3{side * 4.6f, 0, 9}, side * 20, 1, {.glow = 0.2f});
    AddBalloons(fair, kPodium + Vec3{side * 2.5f, 0, 2});
    AddBalloons(fair, {side * 4.3f, 0.8f, 4 + side});
}

void AddSkyline(Object& fair) {
    const Vec3 foot = kPodium + kForward * 30.0f;
    Art::Place(fair, MeshOf<BigWheelStand>(), foot);
    Art::Place(fair, MeshOf<BigWheel>(), foot + kUp * kBigWheelHub, 0, 1, {.glow = 0.3f})
        .Add<Art::Idle>(Art::IdleMotion{.spin = {0, 0, 6}});
    // Before z = 50 the trees keep 13 away from the middle, which clears the tents at 9.5 with
    // their roofs of 2.25. Farther out a gap of 4 is enough.
    Art::Scatter(fair, {MeshOf<Art::Tree>(), MeshOf<Art::BlossomTree>(), MeshOf<Art::Pine>()},
                 {.count = 40,
                  .area = {{-28, 0, 20}, {28, 0, 80}},
                  .spacing = 4,
                  .smallest = 1.1f,
                  .largest = 1.6f,
                  .keepClear = [](Vec3 at) { return std::abs(at.x) < (at.z < 50 ? 13 : 4); }});
    Art::Scatter(fair, {MeshOf<Art::Cloud>(), MeshOf<Art::LongCloud>()},
                 {.count = 8,
                  .area = {{-35, 17, 70}, {35, 30, 85}},
                  .spacing = 10,
                  .smallest = 2,
                  .largest = 3,
                  .turn = 15,
                  .material = Art::kCloudLook});
}

}  // namespace

void AddFairground() {
    // Replaces the whole environment first and then changes the copy in place through the
    // reference, so the lines below must follow it.
    Environment& light = Environment::Current() = Art::DaySky();
    light.sunDirection = {-0.4f, -0.75f, 0.55f};
    light.shadowDistance = 36;
    light.fogStart = 60;
    light.fogEnd = 150;

    Object& fair = Scene::Add("Fairground");
    AddGround(fair);
    AddFinish(fair);
    AddSidelines(fair, -1);
    AddSidelines(fair, 1);
    AddSkyline(fair);
}

}  // namespace RouletteGame
