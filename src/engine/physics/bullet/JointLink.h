#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/bullet/BodyActor.h"

namespace Tarvo::Detail {

/// A live joint. It is detached whenever one of its bodies changes, and attaches again before the next step.
class JointLink {
public:
    JointLink(PhysicsWorld& world, Joint& joint);
    JointLink(const JointLink&) = delete;
    JointLink& operator=(const JointLink&) = delete;
    ~JointLink();

    void Detach();
    void Wake();
    void BeginStep();
    void BeginSubstep(float seconds);

private:
    void Attach(BodyActor& own, BodyActor* other);
    btRigidBody& Other() const { return other_ ? *other_ : btTypedConstraint::getFixedBody(); }
    std::unique_ptr<btTypedConstraint> Make(const FixedOptions& options);
    std::unique_ptr<btTypedConstraint> Make(const HingeOptions& options);
    std::unique_ptr<btTypedConstraint> Make(const RagdollOptions& options);
    std::unique_ptr<btTypedConstraint> Make(const SpringOptions& options);
    /// Puts the joint's frame at its anchor with x along `axis`.
    void SetFrames(Vec3 axis, Vec3 connectedAnchor);
    void Pull(const SpringOptions& spring, float seconds);

    PhysicsWorld& world_;
    Joint& joint_;
    BodyActor* own_ = nullptr;    ///< Set while attached.
    BodyActor* other_ = nullptr;  ///< Null for the world.
    btTransform inOwn_, inOther_;
    std::unique_ptr<btTypedConstraint> constraint_;
};

}  // namespace Tarvo::Detail
