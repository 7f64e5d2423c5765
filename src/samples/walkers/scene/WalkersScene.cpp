/*
 * Sets up a yard with three figures that move in different ways. The drone is a Body pushed about
 * by Move, the walker is a CharacterMover led by Player, and the dasher is a Body driven by
 * SlideMoveH. Each is put together by its own function, which also replaces the component's
 * default speeds with ones that suit this yard.
 */
#include "samples/walkers/scene/WalkersScene.h"

#include "art/Playground.h"
#include "art/Props.h"
#include "art/figure/Figure.h"
#include "art/motion/Idle.h"
#include "engine/physics/Colliders.h"
#include "engine/render/CameraRig.h"
#include "engine/scene/Scene.h"
#include "gameplay/movers/SlideMoveH.h"
#include "samples/walkers/Move.h"
#include "samples/walkers/Player.h"

namespace WalkersSample {
namespace {

using namespace Art;

constexpr Vec2 kYard{9, 15};
constexpr float kStartZ = -5.5f;

/// The dasher can only go forward, so at the far fence it starts over.
class Lapper final : public Component {
public:
    // The yard ends at z = 7.5, so passing 6.9 sends the dasher back to -5.5. It keeps its x and
    // height, and so its place across the yard. The body is teleported, not just the object, so
    // that the physics agrees.
    void OnLateFrame() override {
        if (Owner().Position().z > kYard.y / 2 - 0.6f)
            Owner().Get<Body>()->Teleport(WithZ(Owner().Position(), kStartZ), kNoRotation);
    }
};

Model Drone() {
    return Model()
        .Ball(0.42f, kYellow, {.scale = {1, 0.75f, 1.15f}})
        .Ball(0.2f, kInk, {.at = {0, 0.06f, 0.38f}, .scale = {1.3f, 0.7f, 0.7f}})
        .Cone(0.16f, 0.03f, 0.5f, kOrange, {.at = kBack * 0.6f, .angles = {-90, 0, 0}})
        .Rod(kZero, kUp * 0.46f, 0.04f, kInk);
}

Model Rotor() {
    return Model().Box({1.4f, 0.04f, 0.14f}, kCoral).Box({0.14f, 0.04f, 1.4f}, kCoral);
}

void AddDrone(Vec3 at) {
    Object& drone = Scene::Add("Drone", at);
    // So much drag that it sinks more slowly than Space lifts it.
    drone.Add<Body>().SetDrag(7).FreezeRotation().SetCanSleep(false);
    // A ball of radius 0.5 centred 0.5 up touches the ground at the drone's origin.
    drone.Add<SphereCollider>(0.5f, kUp * 0.5f);
    // The rotor hangs on the drawn body, not on the drone itself, so its spin of 900 turns neither
    // the collider nor the direction of flight.
    Place(Place(drone, MeshOf<Drone>(), kUp * 0.7f), MeshOf<Rotor>(), kUp * 0.48f)
        .Add<Idle>(IdleMotion{.spin = {0, 900, 0}});
    auto& move = drone.Add<Move>();
    move.Movespeed = 3.5f;
    move.Turnspeed = 160;
    move.ControlsOn = true;
}

void AddWalker(Vec3 at) {
    // The name must match the integer that Player sets each frame, or the figure never leaves
    // "Idle".
    static const StateMachinePtr machine =
        StateMachine("Idle", Clips::Idle()).While(When::Equals("AnimationPar", 1), "Run", Clips::Run()).Build();
    Object& walker = Scene::Add("Walker", at);
    // A height of 1.8 centred at 0.9 puts the feet at the origin, where the figure stands too.
    walker.Add<CharacterMover>(0.35f, 1.8f, kUp * 0.9f);
    auto& player = walker.Add<Player>();
    // Player uses its animator on each frame without a check, so it has to be set here.
    player.anim = AddFigure(walker, {}, machine).Anim();
    player.speed = 3.5f;
    player.turnSpeed = 160;
}

void AddDasher(Vec3 at) {
    static const StateMachinePtr machine = StateMachine("Idle", Clips::Idle()).While("Walk", Clips::Run()).Build();
    Object& dasher = Scene::Add("Dasher", at);
    dasher.Add<Body>().SetDrag(5).FreezeRotation();
    // Without friction the dasher slides along what it touches instead of sticking to it.
    dasher.Add<CapsuleCollider>(0.35f, 1.8f, kUp * 0.9f).SetFriction(0);
    dasher.Add<Lapper>();
    auto& slide = dasher.Add<SlideMoveH>();
    slide.scale = 0.01f;
    // Half the yard's width less 0.5 for the body: 4 to either side.
    slide.bounds = kYard.x / 2 - 0.5f;
    slide.animator = AddFigure(dasher, OutfitOf(Preset::Sunny), machine).Anim();
}

}  // namespace

void BuildScene() {
    Object& yard = AddPlayground(kYard);
    // The turn comes from the place, so the crates do not line up: z = 2, 3.6 and 5 give 40, 72
    // and 100 degrees.
    for (const Vec3& at : {Vec3(-2.6f, 0, 2), Vec3(-1.5f, 0, 3.6f), Vec3(-0.2f, 0, 5)})
        Place(yard, MeshOf<Crate>(), at, 20 * at.z).Add<BoxCollider>();
    AddDrone({-2.2f, 0, kStartZ});
    AddWalker({0, 0.05f, kStartZ});
    AddDasher({2.2f, 0, kStartZ});
    Scene::Add("Camera", {0, 15, -17}).LookAt({0, 0, 0.6f}).Add<CameraRig>().fieldOfView = 46;
    AddCaption("Walkers", "WASD, Space and Z; hold and drag for the girl");
}

}  // namespace WalkersSample
