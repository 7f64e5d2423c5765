/*
 * Models the circus surroundings out of simple shapes. AddBigTop sets the light and places tent,
 * floor and balloons around the turntable's centre, at floor level; the other public functions
 * return models for the scene builder to place. In Turntable and Drum, the parts added before
 * Around are repeated about the vertical axis and the round ones after it are added once, so the
 * order of the calls matters.
 */
#include "games/marquee/scene/BigTop.h"

#include "art/Props.h"
#include "art/motion/Idle.h"
#include "engine/render/Environment.h"
#include "engine/scene/Scene.h"

namespace MarqueeGame {
namespace {

using namespace Art;

constexpr float kTentRadius = 10.5f;
constexpr int kStripes = 56;

/// The far half only: the player looks in from the open side.
Model Canvas() {
    Model tent(8);
    // A stripe covers 360 / 56, about 6.4 degrees, so the 33 from -16 to 16 reach some 103 degrees
    // to either side, a little past half a circle.
    for (int i = -kStripes / 4 - 2; i <= kStripes / 4 + 2; ++i) {
        const float yaw = 360.0f / kStripes * static_cast<float>(i);
        const Quat turn = Euler(0, yaw, 0);
        tent.Cylinder(0.68f, 18, i % 2 == 0 ? kCoral : kCream,
                      {.at = turn * Vec3(0, 9, kTentRadius), .angles = {0, yaw, 0}, .scale = {1, 1, 0.4f}, .round = 0})
            .Box({1.12f, 0.9f, 0.7f}, i % 2 == 0 ? kBlue : kBlue.Lighter(0.3f),
                 {.at = turn * Vec3(0, 0.45f, kTentRadius - 0.8f), .angles = {0, yaw, 0}});
        for (const int half : {0, 1}) {
            const int flag = 2 * i + half;
            const float flagYaw = 180.0f / kStripes * static_cast<float>(flag);
            // The line hangs in arcs eight flags long: flag 0 is at 3.3, flag 4 at 2.8 and flag 8
            // at 3.3 again.
            const float sag = 0.5f * std::abs(SinDeg(22.5f * static_cast<float>(flag)));
            tent.Extrude({{-0.27f, 0}, {0.27f, 0}, {0, -0.6f}}, 0.04f, kToyColors.at(WrapIndex(flag, 4) + 2),
                         {.at = Euler(0, flagYaw, 0) * Vec3(0, 3.3f - sag, kTentRadius - 0.6f),
                          .angles = {0, flagYaw, 0},
                          .round = 0});
        }
    }
    return tent;
}

Model Sawdust() {
    Model floor;
    floor.Add(Shapes::Disc(40), Color::Hex(0xFBE3B4));
    for (int ring = 0; ring < 5; ++ring) {
        const float radius = 6.8f + 2.6f * static_cast<float>(ring);
        // Lifted a little so that the ring does not flicker against the disc that it lies on.
        floor.Add(Shapes::Ring(radius, radius + 1.3f, 72), Color::Hex(0xF6D59A), {.at = kUp * 0.01f});
    }
    return floor;
}

Model Balloons() {
    Model bunch;
    for (int i = 0; i < 4; ++i) {
        const auto turn = static_cast<float>(i);
        const Vec3 at{0.42f * SinDeg(100 * turn), 2.3f + 0.25f * turn, 0.42f * CosDeg(100 * turn)};
        bunch.Ball(0.36f, kToyColors.at(i + 2), {.at = at, .scale = {1, 1.2f, 1}})
            .Rod(kZero, at, 0.012f, kWhite, {.sides = 4});
    }
    return bunch.Ball(0.14f, kGold, {.at = kUp * 0.1f});
}

}  // namespace

void AddBigTop() {
    Environment::Current().shadowDistance = 36;
    // The light travels down and away from the camera, so it falls on the sides that the player
    // sees.
    Environment::Current().sunDirection = {-0.3f, -0.72f, 0.62f};
    Object& tent = Scene::Add("BigTop", WithY(kTurntableTop, 0));
    Place(tent, MeshOf<Sawdust>(), kZero, 0, 1, {.gloss = 0, .castsShadow = false});
    Place(tent, MeshOf<Canvas>(), kZero, 0, 1, {.glow = 0.25f, .gloss = 0, .castsShadow = false});
    for (const float x : {-5.4f, 5.4f}) {
        Place(tent, MeshOf<Balloons>(), {x, 0, 4}, 40 * x, 1, {.gloss = 0.8f})
            .Add<Idle>(IdleMotion{.rock = {3, 0, 4}, .seconds = 4, .phase = x});
    }
}

Model Turntable() {
    constexpr float kEdge = kRimRadius + 0.75f;
    const float height = kTurntableTop.y;
    // Around(24) sets the bulb and the wedge every 15 degrees, and 72 sides make three to a step,
    // so the round parts repeat as well. The flat layers lie at 0.004, 0.012 and 0.02 to keep
    // their surfaces apart.
    return Model(Shapes::kLow)
        .Ball(0.12f, Color::Hex(0xFFF3B0), {.at = {0, -height / 2, kEdge}})
        .Add(Shapes::Polygon({{0, 1.2f}, {-0.28f, kRimRadius - 0.75f}, {0.28f, kRimRadius - 0.75f}}),
             kViolet.Lighter(0.55f), {.at = kUp * 0.012f, .angles = {90, 0, 0}})
        .Around(24)
        .Cylinder(kEdge, height, kViolet, {.at = kDown * (height / 2), .round = 0.1f, .sides = 72})
        .Add(Shapes::Disc(kEdge - 0.12f, 72), kCream, {.at = kUp * 0.004f})
        .Add(Shapes::Ring(kRimRadius - 0.72f, kRimRadius - 0.62f, 72), kGold, {.at = kUp * 0.02f})
        .Torus(kEdge, 0.07f, kGold, {.at = kDown * 0.08f, .sides = 72});
}

Model Drum(Color color, float height) {
    constexpr float kRadius = 0.62f;
    // The body ends 0.02 short and the rim covers the rest, from height - 0.06 up to height. The
    // top is thus exactly at height, which the scene counts on when it stands figures there.
    return Model(Shapes::kHigh)
        .Extrude(Outlines::Star(0.12f, 0.055f), 0.04f, kWhite, {.at = {0, height / 2 - 0.02f, -kRadius}, .round = 0})
        .Around(8)
        .Cylinder(kRadius, height - 0.02f, color, {.at = kUp * (height / 2 - 0.01f), .round = 0})
        .Cylinder(kRadius + 0.03f, 0.06f, kCream, {.at = kUp * (height - 0.03f), .round = 0.025f});
}

Model Wand() {
    return Model(Shapes::kLow)
        .Rod({0, 0, -0.05f}, {0, 0, 0.36f}, 0.03f, kWhite)
        .Ball(0.13f, kRed, {.at = {0, 0, 0.44f}});
}

}  // namespace MarqueeGame
