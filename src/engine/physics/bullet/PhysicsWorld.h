#pragma once

#include <map>

#include "engine/core/Service.h"
#include "engine/physics/Physics.h"
#include "engine/physics/bullet/BodyActor.h"
#include "engine/physics/bullet/JointLink.h"
#include "engine/physics/bullet/Part.h"
#include "engine/physics/bullet/Touches.h"

namespace Tarvo::Detail {

/// Mirrors the scene's live bodies, colliders and joints in Bullet. Changes are only noted as they happen; Sync
/// applies them before a step or a query, so the order in which a game sets things up does not matter.
class PhysicsWorld final : public System {
public:
    void Run(Stage stage) override;

    void Add(Body& body);
    void Add(Collider& collider);
    void Add(Joint& joint);
    void Remove(const BodyActor& body);
    void Remove(const Part& part) { parts_.erase(std::uint64_t{part.serial}); }
    void Remove(const JointLink& joint);
    void NoteReparenting() { ordered_ = false; }

    void Sync();
    /// A Sync in which no move pushes anything.
    void SyncAsJump();
    /// During a Sync: whether the move of a kinematic object is to push things, and whether a step made it.
    bool MayGlide(const Object& object) const;
    bool WasMovedInStep() const { return inStep_; }

    const auto& Parts() const { return parts_; }

    Vec3 gravity = Physics::kDefaultGravity;
    int substeps = 1;
    int triggerCount = 0;
    btEmptyShape noShape;
    ShapeMaker shapes;
    Simulation simulation;
    std::vector<Part*> notedParts;
    std::vector<BodyActor*> notedBodies;
    std::vector<Actor*> gliding;

private:
    void Step();
    void Substep(float seconds);
    void OrderBodies();

    std::uint64_t serials_ = 0;
    std::vector<std::unique_ptr<BodyActor>> bodies_;
    std::map<std::uint64_t, Part> parts_;  ///< By serial.
    std::vector<std::unique_ptr<JointLink>> joints_;
    Touches touches_;
    std::vector<const Object*> carrying_;  ///< During a Sync: parents that have moved with a dynamic body in them.
    float frameSeconds_ = 0;               ///< How much game time the frames since the last step have moved things by.
    float runningFrameSeconds_ = 0;
    bool ordered_ = true, jumping_ = false, inStep_ = false;
};

}  // namespace Tarvo::Detail
