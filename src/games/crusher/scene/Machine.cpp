#include "games/crusher/scene/Machine.h"

#include <algorithm>

#include "art/Props.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/fracture/Breaker.h"
#include "engine/physics/Colliders.h"
#include "games/crusher/CrusherHead.h"
#include "games/crusher/scene/Site.h"

namespace CrusherGame {
namespace {

using namespace Art;

constexpr float kSegmentLength = 3.9f;
constexpr float kHeadLength = 2;
constexpr float kBallRadius = 0.62f;
/// World units of drag on one unit of fuel.
constexpr float kRange = 32;
/// Carrier and arm are drawn this far in front of the plane that the ball works in, so that no wall hides them.
constexpr Vec3 kInFront{0, 0, -1.1f};
/// The ball stands a little proud of the wall that it cuts.
constexpr Vec3 kBallAt{0, 0, -0.45f};
constexpr Vec3 kAlongZ{90, 0, 0};

Model Carrier() {
    Model model;
    for (const float z : {-1.0f, 1.0f}) {
        model.Box({3.1f, 0.85f, 0.6f}, kInk, {.at = {0, 0.43f, z}, .round = 0.3f});
        for (const float x : {-1.05f, -0.35f, 0.35f, 1.05f}) {
            model.Cylinder(0.27f, 0.7f, kStone, {.at = {x, 0.43f, z}, .angles = kAlongZ});
        }
    }
    return model.Cylinder(0.9f, 0.5f, kSteel, {.at = {0, 0.85f, 0}})
        .Box({2.8f, 0.75f, 2.5f}, {kBlue.Darker(0.1f), kBlue}, {.at = {0, 1.35f, 0}, .round = 0.22f})
        .Box({2.2f, 0.16f, 2.56f}, kCream, {.at = {0, 1.3f, 0}})
        .Box({1.2f, 0.9f, 1}, kBlue, {.at = {0.4f, 2, 0.1f}, .round = 0.3f})
        .Box({0.9f, 0.7f, 1.2f}, kBlue, {.at = {-0.9f, 1.95f, 0.5f}, .round = 0.2f})
        .Rod({-1, 2, 0.7f}, {-1, 3.1f, 0.7f}, 0.11f, kSteel)
        .Ball(0.16f, kYellow, {.at = {1.38f, 1.45f, -0.85f}})
        .Rod({-0.2f, 1.7f, -0.85f}, {-0.1f, 2.3f, -0.85f}, 0.04f, kInk)
        .Ball(0.1f, kCoral, {.at = {-0.1f, 2.35f, -0.85f}});
}

Model Hinge() {
    return Model()
        .Cylinder(0.44f, 0.8f, kInk, {.angles = kAlongZ})
        .Cylinder(0.22f, 0.92f, kYellow, {.angles = kAlongZ});
}

Model Segment() {
    const Model boom =
        Hinge()
            .Box({0.58f, kSegmentLength, 0.55f}, kBlue, {.at = {0, kSegmentLength / 2, 0}, .round = 0.14f})
            .Box({0.64f, 0.25f, 0.61f}, kCream, {.at = {0, 3, 0}})
            .Rod({0.42f, 0.7f, 0}, {0.42f, 1.8f, 0}, 0.14f, kInk)
            .Rod({0.42f, 1.8f, 0}, {0.36f, 3, 0}, 0.07f, kCream);
    return Model().Add(boom, {.at = kInFront});
}

Model Wrist() {
    constexpr Vec3 kTip{0, kHeadLength, 0};
    const Model crank = Hinge().Box({0.5f, 1, 0.5f}, kYellow, {.at = {0, 0.6f, 0}}).Rod({0, 1, 0}, kTip, 0.15f, kSteel);
    return Model().Add(crank, {.at = kInFront}).Rod(kTip + kInFront, kTip + kBallAt, 0.19f, kInk);
}

Model SpikedBall() {
    const Model spikes =
        Model().Cone(0.2f, 0.02f, 0.42f, kCream, {.at = {0, 0, kBallRadius + 0.08f}, .angles = kAlongZ}).Around(8);
    return Model()
        .Ball(kBallRadius, kSteel, {.sides = Shapes::kHigh})
        .Add(spikes, {.angles = kAlongZ})
        .Cylinder(0.24f, 2 * kBallRadius + 0.06f, kYellow, {.angles = kAlongZ});
}

/// Spins the ball, and raises dust and noise where it hits.
class Grinding final : public Component {
public:
    Grinding(Object& ball, Particles& dust) : ball_(ball), dust_(dust) {}

    void OnFrame() override { ball_->TurnAboutSelf({0, 0, -kDegreesPerSecond * Time::Delta()}); }

    void OnContactBegin(const Contact&) override {
        if (Time::Now() < quietUntil_) return;
        quietUntil_ = Time::Now() + kPause;
        dust_->Emit(3);
        Audio::Play(Sounds::Crumble(), 0.7f);
    }

private:
    static constexpr float kDegreesPerSecond = 420;
    static constexpr float kPause = 0.12f;

    Ref<Object> ball_;
    Ref<Particles> dust_;
    float quietUntil_ = 0;
};

Object& AddTip(Object& head) {
    Object& tip = head.AddChild("Tip", {0, kHeadLength, 0});
    tip.Add<Body>().SetMass(100).SetGravity(false).SetCanSleep(false).FreezePosition().FreezeRotation();
    tip.Add<SphereCollider>(kBallRadius + 0.1f);
    // The breaker comes first, so that the blow that brings the structure down is also the one that wins.
    auto& breaker = tip.Add<Breaker>();
    breaker.burst = {1, 2, 20};
    breaker.carry = 0.15f;
    tip.Add<CrusherHead>().target = 0.08f;
    Object& ball = Place(tip, MeshOf<SpikedBall>(), kBallAt, 0, 1, {.gloss = 0.8f});
    tip.Add<Grinding>(ball, AddPuff(tip, kCream));
    return tip;
}

/// Keeps its object on its parent, but never so low that the ball would vanish into the ground.
class AboveGround final : public Component {
public:
    void OnFrame() override {
        const Vec3 wanted = Owner().Parent()->Position();
        Owner().SetPosition(WithY(wanted, std::max(wanted.y, kBallRadius)));
    }
};

Model TargetRing() {
    return Model().Torus(0.4f, 0.07f, kYellow, {.angles = kAlongZ});
}

}  // namespace

Crusher& AddMachine(Vec3 position) {
    Object& machine = Scene::Add("Machine", position);
    Object& carrier = Place(machine, MeshOf<Carrier>(), kInFront);
    carrier.Add<BoxCollider>(Vec3{3, 1.7f, 2.6f}, Vec3{0, 0.85f, 0});
    AddWorker(carrier, {-0.7f, 1.72f, -0.75f}, 140, kBlue);

    Object& root = machine.AddChild("ArmRoot", {0.4f, 2.4f, 0});
    Object& base = Place(root, MeshOf<Segment>());
    Object& segment = Scene::AddTemplate("Segment");
    segment.Add<MeshView>(MeshOf<Segment>());
    Object& head = Place(root, MeshOf<Wrist>());

    // The ring hides in the ball, and shows where the target has gone when that is out of reach.
    Object& target = Scene::Add("Target", position + Vec3{1.6f, 9.6f, 0});
    target.Add<MeshView>(MeshOf<TargetRing>(), Material{.glow = 0.8f, .castsShadow = false});
    Object& goal = target.AddChild("Goal");
    auto& solver = goal.Add<IKSolver>();
    solver.endPointOfLastBone = AddTip(head);
    solver.poleTarget = machine.AddChild("Pole", {-4, 200, 0});
    solver.iterations = 16;

    auto& crusher = machine.Add<Crusher>();
    crusher.target = target;
    crusher.scale = 0.012f;
    // With a tank of 1, each level of the upgrade is the tenth that the shop promises.
    crusher.maxEnergy = 1;
    crusher.energyCost = 1 / kRange;
    crusher.armsPrefab = {base, segment, head};
    crusher.armRoot = root;
    crusher.dists = {kSegmentLength, kSegmentLength};
    crusher.iKSolver = solver;
    goal.Add<AboveGround>();  // After the drag, so that the arm does not lag by a frame.
    return crusher;
}

}  // namespace CrusherGame
