/*
 * Gives a figure's bones bodies, colliders and joints, then hands the bones back and forth between
 * the animator and physics. AddRagdoll has to run first: a temporary Rigger works outwards from
 * the hips and passes its lists to the component, which the other methods rely on. Mode changes go
 * through SetMode, so that the animator and the bodies' kinematic flags change together. While the
 * figure is limp, OnPhysicsStep times how long the bodies have been calm and then puts them to
 * sleep.
 */
#include "art/figure/Ragdoll.h"

#include "engine/core/Time.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Physics.h"

namespace Tarvo::Art {
namespace {

constexpr int kSubsteps = 4;
constexpr float kDrag = 0.05f;
/// Stands in for the stiffness of joints; without it the round head rocks for ever.
constexpr float kAngularDrag = 4;
constexpr float kMaxAngularSpeed = 20;
constexpr float kCalmSpeed = 0.12f, kCalmSecondsToSleep = 0.6f;

/// Builds the bodies. Masses are shares of the whole, kept close together because joints between unequal masses sag.
struct Rigger {
    Figure& figure;
    float mass;
    std::vector<Ref<Body>> bodies;
    std::vector<Ref<Collider>> colliders;

    template <class Shape, class... Args>
    Object& AddBody(Bone bone, float share, Args... shape) {
        // Bodies start kinematic, to match the component's initial mode, Animated.
        Object& object = figure.BoneAt(bone);
        colliders.emplace_back(object.Add<Shape>(shape...));
        Body& body = object.Add<Body>().SetKinematic().SetMass(mass * share);
        bodies.emplace_back(body.SetDrag(kDrag).SetAngularDrag(kAngularDrag).SetMaxAngularSpeed(kMaxAngularSpeed));
        return object;
    }

    Object& AddLimb(Bone bone, float share, float radius, float from, float to) {
        // `from` and `to` are distances below the bone's pivot. A forearm from 0 to 0.34 gets a
        // length of 0.34 centred 0.17 below the elbow.
        return AddBody<CapsuleCollider>(bone, share, radius, to - from, kDown * ((from + to) / 2));
    }

    // The parent bone must already have its Body, which is why limbs are added from the trunk
    // outwards.
    static void Swivel(Object& bone, const RagdollOptions& options) {
        bone.Add<RagdollJoint>(bone.Parent()->Get<Body>(), options);
    }

    static void Hinge(Object& bone, HingeLimits limits) {
        bone.Add<HingeJoint>(bone.Parent()->Get<Body>(), HingeOptions{.limits = limits});
    }

    void AddTrunk() {
        AddBody<BoxCollider>(Bone::Hips, 0.16f, Vec3(0.36f, 0.2f, 0.3f), kZero);
        Swivel(AddBody<BoxCollider>(Bone::Chest, 0.18f, Vec3(0.36f, 0.36f, 0.32f), Vec3(0, 0.2f, 0)),
               {.swing = 30, .twist = 30});
        // The collider's centre is relative to the bone, so the neck pivot is taken off: 1.48 -
        // 1.23 puts it 0.25 above.
        Swivel(AddBody<SphereCollider>(Bone::Head, 0.1f, kHeadRadius, kHeadCenter - SpecOf(Bone::Head).at),
               {.swing = 32, .twist = 40});
    }

    // `side` is 1 for the right and -1 for the left. It also flips the y and z leans, which
    // mirrors the joint limits. The shares of both sides come to 0.56 and those of the trunk to
    // 0.44, so a changed share must be made up elsewhere to keep the total mass.
    void AddSide(float side) {
        const auto own = [side](Bone right) { return side > 0 ? right : LeftOf(right); };
        Swivel(AddLimb(own(Bone::ArmR), 0.06f, 0.07f, 0, 0.28f),
               {.swing = 95, .twist = 80, .lean = {0, -35 * side, 75 * side}});
        // Zero is the straight pose, so elbows and knees bend in opposite directions and neither
        // goes past straight. The capsule's 0.34 reaches beyond the hand's pivot, 0.26 below the
        // elbow, and so covers the fist.
        Hinge(AddLimb(own(Bone::ForearmR), 0.06f, 0.07f, 0, 0.34f), {-130, 0});
        Swivel(AddLimb(own(Bone::ThighR), 0.09f, 0.09f, 0, 0.32f),
               {.swing = 60, .twist = 25, .lean = {-25, 0, 12 * side}});
        Hinge(AddLimb(own(Bone::ShinR), 0.07f, 0.09f, 0, 0.38f), {0, 130});
        // The foot gets a collider but no Body or joint of its own, so it adds nothing to the mass
        // shares.
        colliders.emplace_back(figure.BoneAt(own(Bone::FootR)).Add<SphereCollider>(0.08f, Vec3(0, -0.03f, 0.11f)));
    }
};

}  // namespace

Ragdoll& AddRagdoll(Figure& figure, float mass) {
    figure.Straighten();  // Joints measure their limits from the pose that they are made in.
    Rigger rigger{figure, mass};
    rigger.AddTrunk();
    rigger.AddSide(1);
    rigger.AddSide(-1);
    Ragdoll& ragdoll = figure.Owner().Add<Ragdoll>();
    ragdoll.figure_ = figure;
    ragdoll.bodies_ = std::move(rigger.bodies);
    ragdoll.colliders_ = std::move(rigger.colliders);
    return ragdoll;
}

void Ragdoll::OnCreate() {
    // This is a setting of the physics as a whole, not of this figure alone.
    Physics::SetSubsteps(kSubsteps);
}

void Ragdoll::OnPhysicsStep() {
    const auto isCalm = [](const Ref<Body>& body) {
        return body && !body->IsKinematic() && Length(body->Velocity()) < kCalmSpeed;
    };
    // One moving or kinematic body sets the count back to zero, so it runs only while limp.
    // Sleeping hips reset it too, so a figure that is woken gets a fresh 0.6 seconds before it is
    // put to sleep again.
    calmSeconds_ = std::ranges::all_of(bodies_, isCalm) && !Hips().IsAsleep() ? calmSeconds_ + Time::Delta() : 0;
    if (calmSeconds_ < kCalmSecondsToSleep) return;
    for (const Ref<Body>& body : bodies_) body->Sleep();
}

void Ragdoll::GoLimp(Vec3 velocity, Vec3 spin) {
    // The bodies must stop being kinematic before they are given velocities below.
    SetMode(Mode::Limp);
    figure_->PullFace(Face::Surprised);
    for (const Ref<Collider>& collider : colliders_) collider->SetEnabled(true);
    for (const Ref<Body>& body : bodies_) {
        // The cross product gives each body the speed it would have if the whole figure turned
        // rigidly about the hips. With a spin of (0, 0, 2), a body 0.5 above them gains (-1, 0,
        // 0). The torque then turns the body itself at the same rate.
        body->AddVelocity(velocity + Cross(spin, body->Owner().Position() - Hips().Owner().Position()));
        body->AddTorque(spin, Push::VelocityChange);
    }
}

void Ragdoll::Freeze() {
    SetMode(Mode::Frozen);
}

void Ragdoll::Recover() {
    // Physics has to let go of the bones before they are straightened, or the fall would go on
    // from the new pose.
    SetMode(Mode::Animated);
    figure_->Straighten();
    figure_->Wear(figure_->Wearing());
}

void Ragdoll::SetMode(Mode mode) {
    mode_ = mode;
    figure_->Anim().SetEnabled(mode == Mode::Animated);
    // Only Limp gives the bones to physics. Frozen has the animator off and the bodies kinematic,
    // so neither moves the bones and the pose holds.
    for (const Ref<Body>& body : bodies_) body->SetKinematic(mode != Mode::Limp);
}

}  // namespace Tarvo::Art
