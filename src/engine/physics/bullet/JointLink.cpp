#include "engine/physics/bullet/JointLink.h"

#include "engine/physics/bullet/PhysicsWorld.h"

namespace Tarvo::Detail {
namespace {

constexpr int kTurnAboutX = 3;  ///< Bullet's number for that degree of freedom.
constexpr int kJointIterations = 20;

btTransform InActor(const BodyActor& actor, Vec3 localPoint, Quat localRotation) {
    return actor.getWorldTransform().inverseTimes(actor.ObjectPose()) *
           ToBullet(localPoint * actor.body.Owner().WorldScale(), localRotation);
}

bool IsMoving(const btRigidBody& body) {
    return body.getLinearVelocity().length() > body.getLinearSleepingThreshold();
}

/// How fast the point `arm` from the body's centre of mass gives along `direction`, per unit of impulse there. Bullet's
/// computeImpulseDenominator ignores the frozen axes that applyImpulse honours: a body that cannot turn would seem to
/// give by turning, and a stiff spring held off its centre would pull as if it were many times softer.
float Give(const btRigidBody& body, const btVector3& arm, const btVector3& direction) {
    const btVector3 push = direction * body.getLinearFactor();
    const btVector3 turn = (body.getInvInertiaTensorWorld() * arm.cross(push)) * body.getAngularFactor();
    return body.getInvMass() * push.dot(direction) + turn.cross(arm).dot(direction);
}

/// The velocity of that point at the end of the substep, had the spring not pulled. The solver adds what the step's
/// forces (gravity among them) give only after the spring's impulse. Left out, the stretch that they renew each
/// substep would seem already won back, and the spring would rest stretched by the weight over its stiffness times
/// 1 + seconds * (damping + stiffness * seconds) * give, the more so with fewer substeps.
btVector3 VelocityAfter(const btRigidBody& body, const btVector3& arm, float seconds) {
    const btVector3 linear = body.getTotalForce() * body.getInvMass();
    const btVector3 angular = body.getInvInertiaTensorWorld() * body.getTotalTorque();
    return body.getVelocityInLocalPoint(arm) + (linear + angular.cross(arm)) * seconds;
}

}  // namespace

JointLink::JointLink(PhysicsWorld& world, Joint& joint) : world_(world), joint_(joint) {
    joint.link_.joint = this;
}

JointLink::~JointLink() {
    Detach();
    joint_.link_.joint = nullptr;
}

void JointLink::Detach() {
    if (!own_) return;
    Wake();
    if (constraint_) world_.simulation.removeConstraint(constraint_.get());
    constraint_.reset();
    std::erase(own_->joints, this);
    if (other_) {
        std::erase(other_->joints, this);
        world_.simulation.filter.Release(own_->body.Id(), other_->body.Id());
    }
    own_ = other_ = nullptr;
}

void JointLink::Wake() {
    own_->activate();
    if (other_) other_->activate();
}

void JointLink::BeginStep() {
    if (own_) return;
    const auto actorOf = [](const Ref<Body>& body) { return body ? BodyActor::Of(*body) : nullptr; };
    BodyActor* other = actorOf(joint_.connected_);
    if (!other && !joint_.toWorld_) return;
    BodyActor* own = actorOf(joint_.Owner().Get<Body>());
    if (own && own != other) Attach(*own, other);
}

void JointLink::BeginSubstep(float seconds) {
    const auto* spring = std::get_if<SpringOptions>(&joint_.options_);
    if (spring && own_) Pull(*spring, seconds);
}

void JointLink::Attach(BodyActor& own, BodyActor* other) {
    own_ = &own;
    other_ = other;
    own.joints.push_back(this);
    if (other) {
        other->joints.push_back(this);
        world_.simulation.filter.KeepApart(own.body.Id(), other->body.Id());
    }
    Wake();
    if (!own.IsDynamic() && !(other && other->IsDynamic())) return;
    constraint_ = std::visit([this](const auto& options) { return Make(options); }, joint_.options_);
    if (!constraint_) return;
    constraint_->setOverrideNumSolverIterations(kJointIterations);
    world_.simulation.addConstraint(constraint_.get());
}

std::unique_ptr<btTypedConstraint> JointLink::Make(const FixedOptions&) {
    SetFrames(kRight, joint_.rest_->anchor);
    return std::make_unique<btFixedConstraint>(*own_, Other(), inOwn_, inOther_);
}

std::unique_ptr<btTypedConstraint> JointLink::Make(const HingeOptions& options) {
    SetFrames(options.axis, joint_.rest_->anchor);
    // Bullet measures how its first body is turned against its second.
    auto hinge = std::make_unique<btFixedConstraint>(*own_, Other(), inOwn_, inOther_);
    const HingeLimits limits = options.limits.value_or(HingeLimits{1, -1});  // Crossed limits mean none.
    hinge->setLimit(kTurnAboutX, Radians(limits.min), Radians(limits.max));
    if (options.motor) {
        hinge->enableMotor(kTurnAboutX, true);
        hinge->setTargetVelocity(kTurnAboutX, Radians(options.motor->speed));
        hinge->setMaxMotorForce(kTurnAboutX, options.motor->maxTorque);
    }
    if (options.spring) {
        hinge->enableSpring(kTurnAboutX, true);
        hinge->setStiffness(kTurnAboutX, options.spring->stiffness);
        hinge->setDamping(kTurnAboutX, options.spring->damping);
        hinge->setEquilibriumPoint(kTurnAboutX, Radians(options.spring->target));
    }
    return hinge;
}

std::unique_ptr<btTypedConstraint> JointLink::Make(const RagdollOptions& options) {
    const Quat alongAxis = RotationBetween(kRight, options.axis);
    SetFrames(options.axis, joint_.rest_->anchor);
    inOther_ *= ToBullet(kZero, Inverse(alongAxis) * Euler(options.lean) * alongAxis);
    auto cone = std::make_unique<btConeTwistConstraint>(Other(), *own_, inOther_, inOwn_);
    cone->setLimit(Radians(options.swing), Radians(options.swing), Radians(options.twist));
    return cone;
}

std::unique_ptr<btTypedConstraint> JointLink::Make(const SpringOptions& options) {
    SetFrames(kRight, options.connectedAnchor.value_or(joint_.rest_->anchor));
    return nullptr;  // Bullet's springs act per axis and have no slack; Pull does the work.
}

void JointLink::SetFrames(Vec3 axis, Vec3 connectedAnchor) {
    const Quat alongAxis = RotationBetween(kRight, axis);
    const Quat atRest = joint_.rest_->rotation * alongAxis;
    inOwn_ = InActor(*own_, joint_.Anchor(), alongAxis);
    inOther_ = other_ ? InActor(*other_, connectedAnchor, atRest) : ToBullet(connectedAnchor, atRest);
}

void JointLink::Pull(const SpringOptions& spring, float seconds) {
    btRigidBody &a = *own_, &b = Other();
    if (!own_->IsDynamic() && b.isStaticOrKinematicObject()) return;
    if (IsMoving(a) || IsMoving(b)) Wake();
    const btVector3 endA = a.getWorldTransform() * inOwn_.getOrigin(),
                    endB = b.getWorldTransform() * inOther_.getOrigin();
    const float stretch = endA.distance(endB) - spring.slack;
    if (stretch <= SIMD_EPSILON) return;

    const btVector3 direction = (endB - endA).normalized();
    const btVector3 armA = endA - a.getCenterOfMassPosition(), armB = endB - b.getCenterOfMassPosition();
    const float parting = (VelocityAfter(b, armB, seconds) - VelocityAfter(a, armA, seconds)).dot(direction);
    const float give = Give(a, armA, direction) + Give(b, armB, direction);
    // Solved for the end of the substep, which is stable at any stiffness and mass. At rest it pulls by stiffness times
    // stretch, as the forces that it holds against are counted in the parting.
    const float resistance = spring.damping + spring.stiffness * seconds;
    const float impulse =
        seconds * (spring.stiffness * stretch + resistance * parting) / (1 + seconds * resistance * give);
    a.applyImpulse(direction * impulse, armA);
    b.applyImpulse(direction * -impulse, armB);
}

}  // namespace Tarvo::Detail
