/*
 * Builds the gym's surroundings from code. Each function that returns a Model shapes one prop
 * round its own origin, and AddBeach sets the sky, places the props at sand level and adds the
 * onlookers and the far-off boats and clouds. AddBar stands apart from these, because its height
 * is up to the caller.
 */
#include "games/pullups/scene/Beach.h"

#include "art/Props.h"
#include "art/Skies.h"
#include "art/figure/Figure.h"
#include "art/motion/Idle.h"
#include "engine/scene/Scene.h"
#include "games/pullups/scene/TestPullup.h"

namespace PullupsGame {
namespace {

using namespace Art;

// The pads of the mat rise to y = 0, so the sand lies 0.16 below the athletes' floor.
constexpr float kSandLevel = -0.16f;
constexpr float kShore = 15;
// Within the outer edge of the mat's pads, at 0.9 + 0.86 = 1.76, so that the posts stand on the
// mat.
constexpr float kPostX = 1.66f;

// clang-format off
Model Shore() {
    Model shore;
    // The sand is 45 deep and centred on z = -7.5, so it runs from -30 to 15, which is `kShore`.
    // The water starts at z = 0 beneath it, its surface 0.03 lower, so no gap can open at the
    // shore.
    shore.Box({300, 1, 30 + kShore}, kSand, {.at = {0, kSandLevel - 0.5f, kShore / 2 - 15}, .round = 0})
        .Box({600, 1, 300}, kWater, {.at = {0, kSandLevel - 0.53f, 150}, .round = 0});
    // Overlapping discs break up the straight edge of the sand: they are 2.1 apart with a radius
    // of 1.3, and the sine shifts them by up to 0.4. The white ones reach 1.2 further out as foam.
    // Their tops lie 0.005 above the sand and 0.015 below it, the latter still above the water, so
    // that no two surfaces share a plane and flicker.
    for (int i = -12; i <= 12; ++i) {
        const auto x = static_cast<float>(i);
        shore.Cylinder(1.3f, 0.04f, kSand, {.at = {x * 2.1f, kSandLevel - 0.015f, kShore + SinDeg(x * 70) * 0.4f}, .round = 0});
        shore.Cylinder(1.9f, 0.02f, kWhite, {.at = {x * 2.1f, kSandLevel - 0.025f, kShore + 0.6f + SinDeg(x * 70) * 0.4f}, .round = 0});
    }
    return shore;
}

Model Mat() {
    return Model()
        .Box({3.9f, 0.3f, 2.5f}, kCream, {.at = {0, -0.19f, -0.1f}, .round = 0.1f})
        .Box({1.72f, 0.2f, 2.2f}, kBlue.Lighter(0.35f), {.at = {-0.9f, -0.1f, -0.1f}, .round = 0.06f})
        .Box({1.72f, 0.2f, 2.2f}, kCoral.Lighter(0.35f), {.at = {0.9f, -0.1f, -0.1f}, .round = 0.06f});
}

// The turn by 90 degrees lays the cylinders along x. The larger weights have a radius of 0.15 and
// their centre at that height, so they just touch the ground.
Model Dumbbell() {
    return Model()
        .Cylinder(0.035f, 0.62f, kSteel, {.at = {0, 0.15f, 0}, .angles = {0, 0, 90}})
        .Cylinder(0.15f, 0.09f, kViolet, {.at = {0.16f, 0.15f, 0}, .angles = {0, 0, 90}, .mirror = true})
        .Cylinder(0.11f, 0.07f, kViolet, {.at = {0.24f, 0.15f, 0}, .angles = {0, 0, 90}, .mirror = true});
}

// The ball's radius is 0.02 more than its height, which sinks it a little into the sand.
Model Kettlebell() {
    return Model().Ball(0.17f, kMint, {.at = {0, 0.15f, 0}}).Torus(0.11f, 0.03f, kInk, {.at = {0, 0.33f, 0}, .angles = {90, 0, 0}});
}

Model Starfish() {
    return Model().Extrude(Outlines::Rounded(Outlines::Star(0.2f, 0.08f), 0.05f), 0.06f, kOrange, {.at = {0, 0.02f, 0}, .angles = {90, 0, 0}});
}

// The canopy is three cut cones that must meet: each starts with the radius the one below ends
// with, and their heights join at 2.425 and 2.605. Changing one means moving the next.
Model Parasol() {
    return Model()
        .Cylinder(0.04f, 2.7f, kCream, {.at = {0, 1.35f, 0}})
        .Cone(1.3f, 0.85f, 0.25f, kCoral, {.at = {0, 2.3f, 0}, .round = 0})
        .Cone(0.85f, 0.42f, 0.18f, kCream, {.at = {0, 2.515f, 0}, .round = 0})
        .Cone(0.42f, 0, 0.12f, kCoral, {.at = {0, 2.665f, 0}, .round = 0});
}

Model Sailboat() {
    return Model()
        .Ball(1, kCoral, {.at = {0, 0.1f, 0}, .scale = {1.7f, 0.45f, 0.6f}})
        .Cylinder(0.06f, 3.2f, kBark, {.at = {0, 1.9f, 0}})
        .Extrude({{0.12f, 0.8f}, {1.6f, 0.8f}, {0.12f, 3.4f}}, 0.08f, kWhite)
        .Extrude({{-0.12f, 0.8f}, {-1.2f, 0.8f}, {-0.12f, 2.8f}}, 0.08f, kYellow);
}
// clang-format on

void AddOnlookers(Object& beach) {
    static const StateMachinePtr cheering = StateMachine("Cheer", Clips::Cheer2()).Build();
    static const StateMachinePtr dancing = StateMachine("Dance", Clips::Dance()).Build();
    const auto add = [&beach](float x, float z, const Outfit& outfit, const StateMachinePtr& machine) -> Object& {
        // A turn of 180 degrees faces the mat, and 5 more for each unit of x turn those at the
        // sides in towards the bar: 206.5 at x = 5.3.
        Object& spot = beach.AddChild("Onlooker", {x, kSandLevel, z}).SetLocalAngles({0, 180 + 5 * x, 0});
        return AddFigure(spot.SetLocalScale(0.85f), outfit, machine).Owner();
    };
    add(-2.45f, 9.5f, OutfitOf(Preset::Sunny), dancing);
    add(2.45f, 9, OutfitOf(Preset::Sailor), cheering);
    add(-5.2f, 10.5f, OutfitOf(Preset::Scholar), cheering);
    add(5.3f, 10, OutfitOf(Preset::Punk), dancing);

    Object& coach = add(0, 10, {.top = Shirt::Tank, .topColor = kYellow, .pants = Pants::Shorts}, cheering);
    // CharacterPresets looks for the Figure on its own object, which is why `add` returns the
    // figure's owner.
    coach.Add<CharacterPresets>();
    coach.Add<TestPullup>();
}

void AddDistance(Object& beach) {
    for (const Vec3& at : {Vec3{-1, kSandLevel, 80}, Vec3{-24, kSandLevel, 70}}) {
        // The phase comes from the distance, 0.89 and 0.78 here, so the two boats do not rock in
        // step.
        Place(beach, MeshOf<Sailboat>(), at).Add<Idle>(IdleMotion{.rock = {0, 0, 5}, .seconds = 3, .phase = at.z / 90});
    }
    for (const Vec3& at : {Vec3{-10, 12, 55}, Vec3{10, 9, 60}, Vec3{6, 20, 58}, Vec3{-22, 7, 65}, Vec3{24, 14, 62}}) {
        // Each height is different and so gives each cloud a period of its own, from 21 to 34
        // seconds.
        Place(beach, MeshOf<LongCloud>(), at, 0, 1.6f, kCloudLook)
            .Add<Idle>(IdleMotion{.drift = {1.5f, 0, 0}, .seconds = at.y + 14});
    }
}

}  // namespace

void AddBeach() {
    // The assignment replaces the whole environment, so the changes below must follow it. They go
    // to the current one through the reference.
    Environment& sky = Environment::Current() = DaySky();
    sky.sunDirection = {-0.35f, -0.72f, 0.6f};
    sky.shadowDistance = 28;
    sky.fogStart = 70;
    // Nearer than the far edge of the water at z = 300, which the fog thus hides.
    sky.fogEnd = 220;

    Object& beach = Scene::Add("Beach");
    Place(beach, MeshOf<Shore>(), kZero, 0, 1, {.gloss = 0, .castsShadow = false});
    Place(beach, MeshOf<Mat>());
    Place(beach, MeshOf<Dumbbell>(), {-1.35f, kSandLevel, -2.1f}, 25);
    Place(beach, MeshOf<Kettlebell>(), {1.4f, kSandLevel, -2}, -15);
    Place(beach, MeshOf<Starfish>(), {1.15f, kSandLevel, -3.7f}, 10, 0.7f);
    Place(beach, MeshOf<Starfish>(), {-2.2f, kSandLevel, 3}, 40);
    Place(beach, MeshOf<Parasol>(), {4.6f, kSandLevel, 12.5f});
    Place(beach, MeshOf<Palm>(), {-5, kSandLevel, 11.5f}, 20, 1.25f);
    Place(beach, MeshOf<Palm>(), {4.5f, kSandLevel, 7}, 170, 1.2f);
    Place(beach, MeshOf<Palm>(), {-6.5f, kSandLevel, 7}, 100, 1.3f);
    AddOnlookers(beach);
    AddDistance(beach);
}

// Only the half towards +x is modelled, and Mirror adds the other. The two halves of the bar meet
// exactly only if `middle` has x = 0.
void AddBar(Vec3 middle) {
    const Vec3 end = WithX(middle, kPostX), foot = WithY(end, 0);
    Model frame;
    frame.Rod(middle, end, 0.028f, kCream)
        .Rod(foot, end, 0.07f, kYellow)
        .Ball(0.11f, kOrange, {.at = end})
        .Capsule(0.11f, 0.9f, kOrange, {.at = WithY(foot, 0.35f)})
        .Cylinder(0.16f, 0.08f, kInk, {.at = foot})
        .Mirror();
    Scene::Add("Bar").Add<MeshView>(frame.Build(), Material{.gloss = 0.6f});
}

}  // namespace PullupsGame
