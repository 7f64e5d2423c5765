#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/bullet/Actor.h"

namespace Tarvo::Detail {

class JointLink;

/// A live Body. Bullet's frame for it stands at the centre of mass, turned like the object. Between steps the Body
/// holds the velocities.
class BodyActor final : public Actor {
public:
    BodyActor(PhysicsWorld& world, Body& body, std::uint64_t serial);
    ~BodyActor() override;

    /// Null unless the body is live.
    static BodyActor* Of(const Body& body) { return body.link_.actor; }

    /// The object's pose as the simulation has it.
    btTransform ObjectPose() const {
        return btTransform(getWorldTransform().getBasis(), getWorldTransform() * -center_);
    }

    void NoteMove();
    /// For changes of mass, kind or colliders.
    void NoteChange();
    /// True when a dynamic body has moved only because something above it did.
    bool WasCarried() const;
    /// Catches up with what has been noted. The parts must be up to date.
    void Update();

    void BeginStep();
    void BeginSubstep(float seconds);
    void EndSubstep();
    /// Writes the result to the object. Bodies above this one must have done so already.
    void EndStep();

    Body& body;
    const std::uint64_t serial;
    int depth = 0;  ///< In the scene's tree.
    std::vector<JointLink*> joints;

private:
    /// The object's pose when it last agreed with the simulation.
    struct Known {
        Vec3 position, localPosition;
        Quat rotation = kNoRotation, localRotation = kNoRotation;

        bool operator==(const Known&) const = default;
    };

    Known ReadObject() const;
    btTransform CenterPose() const;
    void Rebuild();
    btVector3 WeighParts();
    btCollisionShape* JoinParts();
    void StopAtFirstObstacle();

    std::unique_ptr<btCompoundShape> compound_;
    btVector3 center_{0, 0, 0};  ///< Of mass: from the object, along its axes, in world units.
    Known known_;
    Vec3 substepStart_;
    bool noted_ = false, changed_ = false, simulated_ = false;
};

}  // namespace Tarvo::Detail
