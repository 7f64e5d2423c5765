#pragma once

#include <vector>

#include "engine/physics/bullet/Simulation.h"

namespace Tarvo::Detail {

class PhysicsWorld;

/// What an actor is to others, as bits of Bullet's filter group.
enum Role : int {
    kAnchor = 0,  ///< Meets nothing; only joints hold on to it.
    kDynamic = 1,
    kKinematic = 2,
    kStatic = 4,
    kTriggerWithBody = 8,
    kStaticTrigger = 16,
    kAnyTrigger = kTriggerWithBody | kStaticTrigger,
};

/// One object of the Bullet world: a Body, with all its solid colliders if it is dynamic, or any other single collider.
class Actor : public btRigidBody {
public:
    explicit Actor(PhysicsWorld& world);
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;
    ~Actor() override;

    static const Actor& Of(const btCollisionObject* object) { return *static_cast<const Actor*>(object); }
    static const Actor& Of(const btBroadphaseProxy& proxy) {
        return Of(static_cast<const btCollisionObject*>(proxy.m_clientObject));
    }

    bool IsDynamic() const { return !isStaticOrKinematicObject(); }

    /// Enters the world, or changes in it. Without a shape the actor meets nothing.
    void Become(Role role, btCollisionShape* shape, const btTransform& pose);
    /// Changes place at once and gains no speed from it.
    void JumpTo(const btTransform& pose);
    /// Changes place at once for queries, and travels there in the next step, pushing what is on the way.
    void GlideTo(const btTransform& pose);

    /// False once the actor has stopped. A move made outside the steps is taken to have lasted `frameSeconds`.
    bool BeginGlide(float frameSeconds);
    void AdvanceGlide(float seconds);
    void EndGlide() { Place(glide_.to); }

    std::vector<Part*> parts;  ///< In the order of the compound's children.
    Vec3 velocityBefore;       ///< Before the contacts were solved.

protected:
    void Place(const btTransform& pose);

    PhysicsWorld& world_;

private:
    struct Glide {
        btTransform from = btTransform::getIdentity(), to = btTransform::getIdentity();
        float seconds = 0, elapsed = 0;
        float speed = 0, angularSpeed = 0;
        std::int64_t frame = 0;
        bool listed = false, fresh = false, madeInStep = false;
    };

    void Leave();
    void StopGlide();

    Role role_ = kAnchor;
    Glide glide_;
};

}  // namespace Tarvo::Detail
