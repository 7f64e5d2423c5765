#include "engine/physics/bullet/Simulation.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include "engine/physics/bullet/Part.h"

namespace Tarvo::Detail {
namespace {

/// Slower hits do not bounce, which lets bouncy things come to rest.
constexpr float kSlowestBounce = 1;
/// More iterations steady stacks; a crowded world cannot afford them.
constexpr int kIterations = 20, kIterationsWhenCrowded = 10;
constexpr int kCrowdedManifolds = 250;

void ForEachActorIn(btDbvtBroadphase& broadphase, const btVector3& min, const btVector3& max, const auto& visit) {
    struct Visitor : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            (*call)(Actor::Of(*proxy));
            return true;
        }
        decltype(&visit) call = nullptr;
    } visitor;
    visitor.call = &visit;
    broadphase.aabbTest(min, max, visitor);
}

/// Contacts cannot move a body that is frozen in every freedom: to the others it is a wall that may be carried about.
bool IsUnpushable(const btCollisionObject& object) {
    const btRigidBody* body = btRigidBody::upcast(&object);
    return body && body->getLinearFactor().isZero() && body->getAngularFactor().isZero();
}

bool JoinsIslands(const btCollisionObject* object) {
    return object && object->mergesSimulationIslands() && !IsUnpushable(*object);
}

}  // namespace

bool SimulationParts::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    if (!a->hasContactResponse() || !b->hasContactResponse() || (!a->isActive() && !b->isActive())) return false;
    const auto &partsA = Actor::Of(a).parts, &partsB = Actor::Of(b).parts;
    return partsA.size() != 1 || partsB.size() != 1 || filter.Allows(*partsA[0], *partsB[0]);
}

Simulation::Simulation() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
    getDispatchInfo().m_useContinuous = false;
    getSolverInfo().m_restitutionVelocityThreshold = kSlowestBounce;
    // With Bullet's single direction of friction, stacks of thin things creep apart.
    getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
}

void Simulation::ForEachPartIn(const Bounds& bounds, const PartVisitor& visit) {
    ForEachActorIn(broadphase, ToBullet(bounds.min), ToBullet(bounds.max), [&](const Actor& actor) {
        for (const Part* part : actor.parts) visit(*part);
    });
}

void Simulation::ForEachPartAlong(const Ray& ray, float radius, float length, const PartVisitor& visit) {
    struct Visitor : btBroadphaseRayCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            for (const Part* part : Actor::Of(*proxy).parts) (*call)(*part);
            return true;
        }
        const PartVisitor* call = nullptr;
    } visitor;
    visitor.call = &visit;
    visitor.m_lambda_max = length;
    for (int i = 0; i < 3; ++i) {
        visitor.m_rayDirectionInverse[i] = ray.direction[i] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[i];
        visitor.m_signs[i] = ray.direction[i] < 0 ? 1 : 0;
    }
    const btVector3 extent(radius, radius, radius);
    broadphase.rayTest(ToBullet(ray.origin), ToBullet(ray.At(length)), visitor, -extent, extent);
}

void Simulation::WakeAround(const btCollisionObject& object) {
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy || !object.hasContactResponse()) return;
    ForEachActorIn(broadphase, proxy->m_aabbMin, proxy->m_aabbMax, [](const Actor& actor) { actor.activate(); });
}

void Simulation::WakeAll() {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) m_nonStaticRigidBodies[i]->activate();
}

// As Bullet's own, but an unpushable body joins no islands, as a kinematic one does not. Bullet puts an island to sleep
// only when all of it rests, so one that never sleeps would keep a whole heap awake for as long as it touched it.
// Moving such a body by hand wakes what it reaches (Actor::JumpTo).
void Simulation::calculateSimulationIslands() {
    btSimulationIslandManager& islands = *getSimulationIslandManager();
    int count = 0;
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject& object = *m_collisionObjects[i];
        if (!object.isStaticOrKinematicObject()) object.setIslandTag(count++);
        object.setCompanionId(-1);
        object.setHitFraction(1);
    }
    islands.initUnionFind(count);
    const auto join = [&](const btCollisionObject* a, const btCollisionObject* b) {
        if (JoinsIslands(a) && JoinsIslands(b)) islands.getUnionFind().unite(a->getIslandTag(), b->getIslandTag());
    };
    const btBroadphasePairArray& pairs = getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        join(static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject),
             static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject));
    }
    for (int i = 0; i < m_predictiveManifolds.size(); ++i) {
        if (m_predictiveManifolds[i]->getNumContacts() > 0)
            join(m_predictiveManifolds[i]->getBody0(), m_predictiveManifolds[i]->getBody1());
    }
    // Joints join what they hold, unpushable or not.
    for (int i = 0; i < m_constraints.size(); ++i) {
        const btTypedConstraint& joint = *m_constraints[i];
        const btRigidBody &a = joint.getRigidBodyA(), &b = joint.getRigidBodyB();
        if (joint.isEnabled() && !a.isStaticOrKinematicObject() && !b.isStaticOrKinematicObject())
            islands.getUnionFind().unite(a.getIslandTag(), b.getIslandTag());
    }
    islands.storeIslandActivationState(this);
}

// Bullet knows surfaces and filters per body only; ours are per collider, so they are applied to the contacts here.
void Simulation::solveConstraints(btContactSolverInfo& info) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        const auto [a, b] = PartsOf(manifold);
        if (!filter.Allows(a, b)) manifold.clearManifold();
        const float friction = std::sqrt(a.collider.Friction() * b.collider.Friction());
        const float bounciness = std::max(a.collider.Bounciness(), b.collider.Bounciness());
        for (int k = 0; k < manifold.getNumContacts(); ++k) {
            manifold.getContactPoint(k).m_combinedFriction = friction;
            manifold.getContactPoint(k).m_combinedRestitution = bounciness;
        }
    }
    info.m_numIterations = dispatcher.getNumManifolds() > kCrowdedManifolds ? kIterationsWhenCrowded : kIterations;
    btDiscreteDynamicsWorld::solveConstraints(info);
}

}  // namespace Tarvo::Detail
