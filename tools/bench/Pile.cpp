// 500 boxes that never sleep, stacked on a floor: what the engine adds to a step of plain Bullet.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace Tarvo {
namespace {

constexpr float kStep = 0.02f;
constexpr float kSpacing = 1.1f;
constexpr Vec3 kFloorSize{100, 1, 100};
constexpr Vec3 kFloorCenter{0, -0.5f, 0};
/// Fixed, so that both sides simulate the same stretch of time.
constexpr int kSteps = 500;

std::vector<Vec3> BoxPlaces() {
    std::vector<Vec3> places;
    // Five layers of 10 by 10. Box 234 has the cell (4, 2, 3), which gives (4.4, 2.8, 3.3). The
    // gaps of 0.1 between boxes, and under the lowest layer, make the pile drop and settle.
    for (int i = 0; i < 500; ++i) places.push_back(Vec3(i % 10, i / 100, i / 10 % 10) * kSpacing + kUp * 0.6f);
    return places;
}

// Puts the delivery of contact callbacks into the engine's side of the comparison.
struct Listener : Component {
    void OnContactBegin(const Contact&) override { ++contacts; }
    void OnContactStay(const Contact&) override { ++contacts; }
    int contacts = 0;
};

void PileInEngine(benchmark::State& state) {
    Engine engine;
    Time::SetFixedStep(kStep);
    Scene::Add("Floor", kFloorCenter).Add<BoxCollider>(kFloorSize);
    for (const Vec3& place : BoxPlaces()) {
        Object& box = Scene::Add("Box", place);
        box.Add<Body>().SetCanSleep(false);
        box.Add<BoxCollider>(kOne);
        box.Add<Listener>();
    }
    for ([[maybe_unused]] auto step : state) engine.RunFrame(kStep);
}

void PileInBullet(benchmark::State& state) {
    // Bullet takes half extents, so the unit box is given as 0.5.
    btBoxShape floorShape({kFloorSize.x / 2, kFloorSize.y / 2, kFloorSize.z / 2}), boxShape({0.5f, 0.5f, 0.5f});
    // The world keeps pointers to the bodies. A deque does not move its elements as it grows at
    // the end, and as it is declared before the world, it outlives it.
    std::deque<btRigidBody> bodies;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;  // As in the engine.
    world.setGravity({0, Physics::kDefaultGravity.y, 0});

    const auto add = [&](btCollisionShape& shape, float mass, Vec3 place) -> btRigidBody& {
        btVector3 inertia;
        shape.calculateLocalInertia(mass, inertia);
        btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape, inertia);
        body.setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), {place.x, place.y, place.z}));
        // Each side gets about 0.775, so that a touching pair comes to 0.6.
        body.setFriction(std::sqrt(0.6f));  // Bullet multiplies the two sides.
        world.addRigidBody(&body);
        return body;
    };
    // Bullet treats a body of mass 0 as static, so the floor stays put.
    add(floorShape, 0, kFloorCenter);
    for (const Vec3& place : BoxPlaces()) add(boxShape, 1, place).setActivationState(DISABLE_DEACTIVATION);
    // With 0 substeps allowed, Bullet takes a single step of exactly kStep, without splitting or
    // interpolating it.
    for ([[maybe_unused]] auto step : state) world.stepSimulation(kStep, 0);
}

BENCHMARK(PileInEngine)->Name("pile/engine")->Iterations(kSteps)->Unit(benchmark::kMillisecond);
BENCHMARK(PileInBullet)->Name("pile/bare")->Iterations(kSteps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tarvo
