/*
 * Runs a Box2D world at the Simulate stage. A step first renews the actors of changed or rescaled
 * objects, then has the actors read their objects, advances the solver, writes the results back
 * and reports touches last. Rebuild merely queues an object, so a listener that calls it does not
 * alter the solver during a report.
 */
#include "engine/physics2d/World2D.h"

#include <box2d/box2d.h>

#include "engine/core/Time.h"

namespace Tarvo::Detail {
namespace {

constexpr float kGravity = 9.81f;
constexpr int kVelocityIterations = 8, kPositionIterations = 3;

}  // namespace

World2D::World2D() {
    Reset();
}

World2D::~World2D() = default;

void World2D::Rebuild(Object& object) {
    // An object queued twice would get two actors.
    if (std::ranges::find(changed_, Ref<Object>(object)) == changed_.end()) changed_.emplace_back(object);
}

void World2D::Run(Stage stage) {
    if (stage == Stage::Simulate) Step();
    if (stage == Stage::SceneUnloaded) Reset();
}

// A new solver for each scene, so that how a level plays does not depend on those before it.
void World2D::Reset() {
    // Objects that are still alive are queued again, so that they get actors in the new solver.
    // The old actors must go before their solver is replaced.
    for (const auto& actor : actors_) {
        if (actor->Source()) Rebuild(*actor->Source());
    }
    actors_.clear();
    solver_ = std::make_unique<b2World>(b2Vec2(0, -kGravity));
    solver_->SetAllowSleeping(false);
}

void World2D::RenewActors() {
    for (const auto& actor : actors_) {
        if (actor->Source() && actor->WasRescaled()) Rebuild(*actor->Source());
    }
    std::erase_if(actors_, [this](const auto& actor) {
        return !actor->Source() || std::ranges::find(changed_, actor->Source()) != changed_.end();
    });
    for (const Ref<Object>& object : changed_) {
        // The object may have been destroyed since it was queued.
        if (!object) continue;
        auto actor = std::make_unique<Actor2D>(*solver_, *object);
        if (!actor->IsEmpty()) actors_.push_back(std::move(actor));
    }
    changed_.clear();
}

void World2D::Step() {
    RenewActors();
    for (const auto& actor : actors_) actor->ReadObject(Time::FixedStep());
    solver_->Step(Time::FixedStep(), kVelocityIterations, kPositionIterations);
    for (const auto& actor : actors_) actor->WriteObject();
    touches_.Report(*solver_);
}

}  // namespace Tarvo::Detail
