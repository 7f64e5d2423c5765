/*
 * Builds a closed room with a planet and a sliding platform, a character that walks on their
 * surfaces, and a camera that trails it. The room, planet and platform carry colliders for
 * MagneticCharacterController to find. The controller sets animator values by name and Gaits turns
 * them into clips, so both must use the same names. MagneticFollower steers a boom after the
 * walker, and the camera hangs from that boom.
 */
#include "samples/surface-walker/scene/SurfaceWalkerScene.h"

#include "art/Playground.h"
#include "art/Props.h"
#include "art/Skies.h"
#include "art/figure/Figure.h"
#include "art/motion/Idle.h"
#include "engine/render/CameraRig.h"
#include "engine/scene/Scene.h"
#include "samples/surface-walker/MagneticCharacterController.h"
#include "samples/surface-walker/MagneticFollower.h"

namespace SurfaceWalkerSample {
namespace {

using namespace Art;

/// The room is a cube round the origin, closed on all six sides so that nobody can fall out of it.
constexpr float kHalfRoom = 11;
constexpr float kPlanetRadius = 3.2f;
// The planet's lowest point is 1.3 above the floor.
constexpr Vec3 kPlanetAt{4.2f, -kHalfRoom + kPlanetRadius + 1.3f, 3.5f};

/// A side of the room, white to be tinted, lying flat and facing up.
Model Side() {
    constexpr int kTiles = 11;
    constexpr float kTile = 2 * kHalfRoom / kTiles;
    Model side;
    for (int row = 0; row < kTiles; ++row) {
        for (int column = 0; column < kTiles; ++column) {
            // The halves are whole-number divisions, so kTiles must be odd for the side to be
            // centred. Column 0 lies at -5 * 2 = -10 and spans -11 to -9, right up to the edge.
            const Vec3 at = Vec3(column - kTiles / 2, 0, row - kTiles / 2) * kTile;
            side.Add(Shapes::Grid(Vec2(kTile)), kWhite.Darker((row + column) % 2 == 0 ? 0 : 0.07f), {.at = at});
        }
    }
    return side;
}

Model Garden() {
    Model garden;
    for (int i = 0; i < 7; ++i) {
        const auto step = static_cast<float>(i);
        // Turning by 137.5 degrees, the golden angle, keeps the plants from lining up. The
        // distance grows from 4 to 8.8, which stays inside the side's 11.
        garden.Add(i % 3 == 0 ? Bush() : Flowers(), {.at = Euler(0, 137.5f * step, 0) * kForward * (4 + 0.8f * step)});
    }
    return garden;
}

Model Planet() {
    Model planet(Shapes::kHigh);
    planet.Ball(kPlanetRadius, kGrass, {.sides = 40});
    for (int i = 0; i < 16; ++i) {
        const auto step = static_cast<float>(i);
        // Even steps in the cosine spread the plants evenly over the sphere's area. It runs from
        // 0.95, about 18 degrees from the top, to -0.85, about 148 degrees. An i of 17 would pass
        // -1, where acos has no answer.
        const Vec3 angles{Degrees(std::acos(0.95f - 0.12f * step)), 137.5f * step, 0};
        // The same angles place and tilt a plant, so it stands straight out of the ground, with
        // its base sunk by 0.05.
        planet.Add(i % 4 == 0 ? BlossomTree() : Flowers(), {.at = Euler(angles) * kUp * (kPlanetRadius - 0.05f),
                                                            .angles = angles,
                                                            .scale = Vec3(i % 4 == 0 ? 0.35f : 1)});
    }
    return planet;
}

Model Platform() {
    // The star lies at 0.15, half the box's height, which is its top face.
    return Model(Shapes::kHigh)
        .Box({3.4f, 0.3f, 3.4f}, kOrange, {.round = 0.12f})
        .Extrude(Outlines::Star(1.2f, 0.55f), 0.04f, kYellow, {.at = kUp * 0.15f, .angles = {90, 0, 0}});
}

void AddRoom() {
    const std::pair<Vec3, Color> sides[] = {{{0, 0, 0}, kCream},   {{180, 0, 0}, kWater}, {{-90, 0, 0}, kViolet},
                                            {{90, 0, 0}, kYellow}, {{0, 0, 90}, kMint},   {{0, 0, -90}, kPink}};
    for (const auto& [angles, color] : sides) {
        // A side is moved along its own down axis, so its up axis faces the middle of the room. No
        // turn gives the floor at y = -11, and 180 degrees about x the ceiling at 11.
        Object& side = Scene::Add("Side", Euler(angles) * kDown * kHalfRoom).SetAngles(angles);
        side.Add<MeshView>(MeshOf<Side>(),
                           Material{.color = color.Lighter(0.45f), .glow = 0.75f, .gloss = 0, .castsShadow = false});
        // The box is 2 thick and centred 1 below, so its top is level with the visible side. It
        // overhangs by 2 all round, which makes neighbouring boxes overlap at the edges and leaves
        // no gap.
        side.Add<BoxCollider>(Vec3{2 * kHalfRoom + 4, 2, 2 * kHalfRoom + 4}, kDown);
        Place(side, MeshOf<Garden>(), kZero, 0, 1, {.glow = 0.3f, .castsShadow = false});
    }

    Object& planet = Scene::Add("Planet", kPlanetAt);
    planet.Add<MeshView>(MeshOf<Planet>(), Material{.glow = 0.3f});
    planet.Add<SphereCollider>(kPlanetRadius);

    // Raised by half its height, so that it rests on the floor.
    Object& platform = Scene::Add("Platform", {-3.6f, -kHalfRoom + 0.15f, 1});
    // Has to match kSticky in the controller exactly, or the walker will not ride along.
    platform.tag = "StickyPlatform";
    platform.Add<MeshView>(MeshOf<Platform>(), Material{.glow = 0.3f});
    // Kinematic, so that Idle moves it and the walker's weight does not.
    platform.Add<Body>().SetKinematic();
    platform.Add<BoxCollider>(Vec3{3.4f, 0.3f, 3.4f});
    platform.Add<Idle>(IdleMotion{.drift = kForward * 4.0f, .seconds = 10});
}

StateMachinePtr Gaits() {
    const Posture leap = Posture{{"ArmR", {-10, 0, 110}}, {"ThighR", {-45, 10, 0}}, {"ShinR", {75, 0, 0}}}.BothSides();
    // Values between -0.1 and 0.1 meet none of the speed conditions, so tiny input leaves the
    // walker idle.
    return StateMachine("Idle", Clips::Idle())
        .While(When::Above("RotatingSpeed", 0.1f), "TurnRight", Clips::Walk())
        .While(When::Below("RotatingSpeed", -0.1f), "TurnLeft", Clips::Walk())
        .While(When::Below("WalkingSpeed", -0.1f), "Back", Clips::Walk().Lasting(0.5f))
        .While(When::Above("WalkingSpeed", 0.1f), "Run", Clips::Run())
        .While("IsJumping", Clip::Still(leap))
        .Build();
}

Object& AddWalker() {
    // Built at the first call and shared by later walkers.
    static const StateMachinePtr gaits = Gaits();
    // Half the capsule's 1.8 height above the floor, so its lower end just touches.
    Object& walker = Scene::Add("Walker", {0, -kHalfRoom + 0.9f, -3});
    // Rotation is frozen because the controller sets it. Body and capsule are added before the
    // controller, which looks them up in OnCreate.
    walker.Add<Body>().SetDrag(0.6f).FreezeRotation().SetCanSleep(false);
    walker.Add<CapsuleCollider>(0.5f, 1.8f);
    auto& controller = walker.Add<MagneticCharacterController>();
    controller.movementSpeed = 4;
    controller.rotationSpeed = 130;
    controller.magneticRotationSpeedGrounded = 7;
    controller.magneticRotationSpeedFly = 2.5f;
    controller.gravitySpeed = 700;
    controller.jumpForce = 400;
    Figure& figure = AddFigure(walker, {}, gaits);
    // The walker's origin is the middle of the capsule, so the figure goes down by 0.9 to put its
    // feet at the lower end.
    figure.Owner().SetLocalPosition(kDown * 0.9f);
    figure.View().material.glow = 0.25f;
    return walker;
}

}  // namespace

void BuildScene() {
    // The sides are one-sided, so a camera that trails outside the room still sees in.
    Environment::Current() = CandySky();
    AddRoom();

    // Close to where the follower will settle, (0, -6.9, -9.5), so the view does not start with a
    // long sweep.
    Object& boom = Scene::Add("CameraBoom", {0, -kHalfRoom + 4, -10});
    auto& follower = boom.Add<MagneticFollower>();
    follower.target = AddWalker();
    follower.height = 3.2f;
    follower.distance = 6.5f;
    follower.dampPosition = follower.dampRotation = 6;
    // The follower overwrites the boom's rotation, so the downward tilt has to be on a child.
    boom.AddChild("Camera").SetLocalAngles({14, 0, 0}).Add<CameraRig>().fieldOfView = 72;
    AddCaption("Surface walker", "Arrows walk up any wall, Space jumps");
}

}  // namespace SurfaceWalkerSample
