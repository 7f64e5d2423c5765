#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/bullet/Actor.h"
#include "engine/physics/bullet/Measure.h"
#include "engine/physics/bullet/ShapeMaker.h"

namespace Tarvo::Detail {

/// A live collider as the simulation sees it. A solid one on a dynamic body rides in that body's actor; any other has
/// an actor of its own.
struct Part {
    Part(PhysicsWorld& world, Collider& collider, std::uint64_t serial);
    Part(const Part&) = delete;
    Part& operator=(const Part&) = delete;
    ~Part();

    /// Null unless the collider is live.
    static Part* Of(const Collider& collider) { return collider.link_.part; }

    int Layer() const { return collider.Owner().Layer(); }
    bool IsStaticSolid() const { return own_ && role_ == kStatic; }
    PlacedShape Placed() const;
    /// A shape for a collider whether it is live or not, and where it stands.
    static std::pair<Shape, btTransform> Snapshot(const Collider& collider);

    void NoteMove();
    /// For changes of shape, kind or body.
    void NoteChange();
    /// Catches up with what has been noted.
    void Update();
    void LeaveCarrier();

    Collider& collider;
    /// Order of becoming live. A collider that comes back has a new one, so its touches begin again.
    const std::uint64_t serial;
    Ref<Body> body;
    Shape shape;
    btTransform offset = btTransform::getIdentity();  ///< From the carrier's object, when there is a carrier.

private:
    void Rebuild();
    Role ChooseRole() const;
    btTransform WorldPose() const;
    btTransform OffsetFromBody() const;

    PhysicsWorld& world_;
    BodyActor* carrier_ = nullptr;
    std::unique_ptr<Actor> own_;
    Vec3 scale_;
    Role role_ = kAnchor;
    bool noted_ = false, changed_ = false;
};

/// The two colliders of a manifold that has contacts.
inline std::pair<const Part&, const Part&> PartsOf(const btPersistentManifold& manifold) {
    const auto pick = [](const btCollisionObject* object, int child) -> const Part& {
        const auto& parts = Actor::Of(object).parts;
        return *parts[parts.size() == 1 ? 0 : child];
    };
    const btManifoldPoint& point = manifold.getContactPoint(0);
    return {pick(manifold.getBody0(), point.m_index0), pick(manifold.getBody1(), point.m_index1)};
}

}  // namespace Tarvo::Detail
