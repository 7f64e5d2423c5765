#pragma once

#include <btBulletDynamicsCommon.h>

#include <functional>

#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Filter.h"

namespace Tarvo::Detail {

/// What a Bullet world is built from. A base class, so that it is made before the world and outlives it.
struct SimulationParts {
    struct Dispatcher : btCollisionDispatcher {
        Dispatcher(btCollisionConfiguration& configuration, const Filter& rules)
            : btCollisionDispatcher(&configuration), filter(rules) {}
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

        const Filter& filter;
    };

    /// Bullet's stock pools hold 4096 contacts and pair algorithms (4 MB, touched at once); past the pool it
    /// allocates one by one, so a busy heap of pieces still works.
    static btDefaultCollisionConstructionInfo Pools() {
        btDefaultCollisionConstructionInfo pools;
        pools.m_defaultMaxPersistentManifoldPoolSize = 1024;
        pools.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
        return pools;
    }

    Filter filter;
    btDefaultCollisionConfiguration configuration{Pools()};
    Dispatcher dispatcher{configuration, filter};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
};

/// The Bullet world. Every object in it is an Actor.
class Simulation : public SimulationParts, public btDiscreteDynamicsWorld {
public:
    using PartVisitor = std::function<void(const Part&)>;

    Simulation();

    void Advance(float seconds) { internalSingleStepSimulation(seconds); }

    /// These visit at least the parts that reach into the volume.
    void ForEachPartIn(const Bounds& bounds, const PartVisitor& visit);
    void ForEachPartAlong(const Ray& ray, float radius, float length, const PartVisitor& visit);

    /// Wakes the bodies that may rest on `object`.
    void WakeAround(const btCollisionObject& object);
    void WakeAll();

private:
    /// Actors update their own bounds as they move, so queries between steps find them and still ones cost nothing.
    void updateAabbs() override {}
    void calculateSimulationIslands() override;
    void solveConstraints(btContactSolverInfo& info) override;
};

}  // namespace Tarvo::Detail
