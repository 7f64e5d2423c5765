/*
 * Drives the simulation from the stages of the game loop. Scene changes pile up in notedParts and
 * notedBodies until Sync applies them; Step then attaches joints, moves gliding actors, advances
 * Bullet in substeps, and finally dispatches the touches gathered on the way. Bodies are processed
 * with parents before children, in an order worked out again after additions or reparenting.
 */
#include "engine/physics/bullet/PhysicsWorld.h"

#include "engine/core/Time.h"

namespace Tarvo::Detail {

void PhysicsWorld::Run(Stage stage) {
    if (stage == Stage::FrameBegin) {
        // Adds the frame that has just ended, not the one beginning. If the first frames last
        // 0.010, 0.016 and 0.020, the sum at the start of the third is 0.026, unless a step has
        // cleared it meanwhile.
        frameSeconds_ += std::exchange(runningFrameSeconds_, Time::Delta());
    } else if (stage == Stage::StepBegin) {
        // Comes before the flag is set, so that moves made before the step do not count as made in
        // it.
        Sync();
        inStep_ = true;
    } else if (stage == Stage::Simulate) {
        Step();
    } else if (stage == Stage::Interface && inStep_) {
        Sync();
        inStep_ = false;
    } else if (stage == Stage::SceneUnloaded) {
        substeps = 1;
        simulation.filter.ResetForScene();
        shapes.ForgetUnusedMeshes();
    }
}

void PhysicsWorld::Add(Body& body) {
    bodies_.push_back(std::make_unique<BodyActor>(*this, body, ++serials_));
    ordered_ = false;
}

void PhysicsWorld::Add(Collider& collider) {
    const std::uint64_t serial = ++serials_;
    // Built in place in a map, whose nodes do not move: the part registers its own address while
    // being constructed.
    parts_.try_emplace(serial, *this, collider, serial);
}

void PhysicsWorld::Add(Joint& joint) {
    joints_.push_back(std::make_unique<JointLink>(*this, joint));
}

// The body must be in the list, as the result of the search is not checked.
void PhysicsWorld::Remove(const BodyActor& body) {
    bodies_.erase(std::ranges::find(bodies_, &body, &std::unique_ptr<BodyActor>::get));
}

void PhysicsWorld::Remove(const JointLink& joint) {
    joints_.erase(std::ranges::find(joints_, &joint, &std::unique_ptr<JointLink>::get));
}

void PhysicsWorld::Sync() {
    // Goes first, because the parts' updates below ask MayGlide, which reads `carrying_`. Parts go
    // before bodies, since a part that joins or leaves a carrier notes a change on that body.
    for (const BodyActor* actor : notedBodies) {
        if (!actor->WasCarried()) continue;
        const Object* parent = actor->body.Owner().Parent().Get();
        if (std::ranges::find(carrying_, parent) == carrying_.end()) carrying_.push_back(parent);
    }
    for (Part* part : notedParts) part->Update();
    notedParts.clear();
    for (BodyActor* body : notedBodies) body->Update();
    notedBodies.clear();
    carrying_.clear();
}

void PhysicsWorld::SyncAsJump() {
    jumping_ = true;
    Sync();
    jumping_ = false;
}

// What a parent has already moved must not be pushed along the same way again by its kinematic siblings.
bool PhysicsWorld::MayGlide(const Object& object) const {
    return !jumping_ && std::ranges::none_of(carrying_, [&](const Object* parent) { return object.IsWithin(*parent); });
}

void PhysicsWorld::Step() {
    Sync();
    if (!ordered_) OrderBodies();
    for (const auto& joint : joints_) joint->BeginStep();
    std::erase_if(gliding, [this](Actor* actor) { return !actor->BeginGlide(frameSeconds_); });
    // Spent by the glides above; a second step in the same frame starts from 0.
    frameSeconds_ = 0;
    for (const auto& body : bodies_) body->BeginStep();

    for (int i = 0; i < substeps; ++i) Substep(Time::FixedStep() / static_cast<float>(substeps));

    for (Actor* actor : gliding) actor->EndGlide();
    for (const auto& body : bodies_) body->EndStep();
    Sync();
    if (triggerCount > 0) touches_.GatherOverlaps(simulation);
    touches_.Dispatch();
}

void PhysicsWorld::Substep(float seconds) {
    for (Actor* actor : gliding) actor->AdvanceGlide(seconds);
    for (const auto& body : bodies_) body->BeginSubstep(seconds);
    // Springs read the velocities and forces of the bodies, so joints follow the bodies' own
    // preparation.
    for (const auto& joint : joints_) joint->BeginSubstep(seconds);
    simulation.Advance(seconds);
    for (const auto& body : bodies_) body->EndSubstep();
    touches_.GatherContacts(simulation);
}

void PhysicsWorld::OrderBodies() {
    for (const auto& actor : bodies_) {
        actor->depth = 0;
        for (Ref<Object> above = actor->body.Owner().Parent(); above; above = above->Parent()) ++actor->depth;
    }
    // The serial settles ties, so equally deep bodies keep the order in which they were added.
    std::ranges::sort(bodies_, {}, [](const auto& actor) { return std::pair(actor->depth, actor->serial); });
    ordered_ = true;
}

}  // namespace Tarvo::Detail
