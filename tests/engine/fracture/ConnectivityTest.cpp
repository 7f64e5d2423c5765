/*
 * Builds a gate of shards on a floor and checks which ones come loose when some are knocked out,
 * destroyed or touched by a breaker. A shard stays fixed while a chain of neighbours joins it to
 * the ground, and integrity is the share still standing, so the expected values are sevenths.
 */
#include "engine/fracture/Connectivity.h"

#include "engine/fracture/Breaker.h"
#include "engine/physics/Colliders.h"
#include "support/EngineTest.h"

namespace Tarvo {
namespace {

/// A gate of unit cubes: two posts, each two high, under a lintel of three.
class Fracture : public EngineTest {
protected:
    void SetUp() override {
        Scene::Add("Floor", {0, -0.5f, 0}).Add<BoxCollider>(Vec3{40, 1, 40});
        gate = Scene::Add("Gate").Add<Connectivity>();
        // The tests pick cubes by this order: 0 and 1 are the feet, 2 and 3 stand on them, and 4
        // to 6 form the lintel from left to right.
        for (const Vec2& cell : {Vec2(-1, 0), {1, 0}, {-1, 1}, {1, 1}, {-1, 2}, {0, 2}, {1, 2}}) AddCube(cell);
    }

    void AddCube(Vec2 cell) {
        Object& cube = gate->Owner().AddChild("Cube", {cell.x, cell.y + 0.5f, 0});
        cube.Add<Body>().SetKinematic();
        // Slightly smaller than its cell, so neighbours lie 0.02 apart and must still count as
        // joined.
        cube.Add<BoxCollider>(Vec3(0.98f));
        cubes.emplace_back(cube.Add<Shard>());
    }

    Ref<Connectivity> gate;
    std::vector<Ref<Shard>> cubes;
};

TEST_F(Fracture, ShardsStandUntilTheirLastWayToTheGroundIsCut) {
    RunFor(0.5f);
    EXPECT_EQ(gate->Integrity(), 1);
    gate->Knock(*cubes[0], kBack * 5.0f);
    // Only the left foot is lost; the rest hangs on the right post through the lintel.
    EXPECT_FLOAT_EQ(gate->Integrity(), 6.0f / 7);
    gate->Knock(*cubes[3], kBack * 5.0f);
    // With the upper right cube gone too, only the right foot still reaches the floor.
    EXPECT_FLOAT_EQ(gate->Integrity(), 1.0f / 7);
    EXPECT_FALSE(cubes[1]->IsDynamic());
    RunFor(3);
    EXPECT_LT(cubes[5]->Owner().Position().y, 2);
    EXPECT_THAT(cubes[1]->Owner().Position(), IsAt({1, 0.5f, 0}));
}

TEST_F(Fracture, AnEdgeCarriesNothing) {
    // Meets the lintel's right end, at (1, 2), along one edge only.
    AddCube({2, 3});
    Frames(2);
    EXPECT_TRUE(cubes.back()->IsDynamic());
}

TEST_F(Fracture, ACollapseFreesEverythingEvenWithAShardDestroyed) {
    Frames(2);
    cubes[3]->Owner().Destroy();
    gate->Collapse();
    // The collapse takes time: some shards still stand right after the call, and none a second
    // later.
    EXPECT_GT(gate->Integrity(), 0);
    RunFor(1);
    EXPECT_EQ(gate->Integrity(), 0);
}

TEST_F(Fracture, ABreakerTakesOnlyWhatItTouches) {
    Object& hammer = Scene::Add("Hammer", {0, 4, 0});
    // Held in place, so that it neither falls nor gets pushed away by the gate.
    hammer.Add<Body>().SetGravity(false).FreezePosition().FreezeRotation();
    hammer.Add<SphereCollider>(0.3f);
    hammer.Add<Breaker>();
    Frames(3);
    // The ball now reaches down to 2.9, just into the middle cube, whose top is at 2.99. The cubes
    // beside it start at x 0.51, beyond the ball's radius of 0.3.
    hammer.SetPosition({0, 3.2f, 0});
    Frames(3);
    EXPECT_TRUE(cubes[5]->IsDynamic());
    EXPECT_FLOAT_EQ(gate->Integrity(), 6.0f / 7);
}

}  // namespace
}  // namespace Tarvo
