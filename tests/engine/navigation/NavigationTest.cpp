/*
 * Puts agents on small worlds of solid blocks and checks where they end up and how they get there.
 * A typical test lays its blocks, bakes them into a walkable mesh, gives an agent a destination or
 * a velocity, and lets frames run before it reads the position. The order matters, because a bake
 * takes in what stands at that moment and a block added later needs another bake. One test calls
 * no bake and puts a WalkArea in its scene instead.
 */
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/WalkArea.h"
#include "support/PhysicsTest.h"

namespace Tarvo {
namespace {

constexpr float kClose = 0.06f;

class NavigationTest : public PhysicsTest {
protected:
    // The top face lies at y = 0 and the edges 15 units from the centre; the heights and edge
    // distances expected below rest on this.
    static Object& Yard() { return Block({0, -0.5f, 0}, {30, 1, 30}); }
    /// Across the way from -z to +z, from x = -4 to 4.
    static Object& Wall() { return Block({0, 1.5f, 0}, {8, 3, 1}); }
    static NavigationAgent& Agent(Vec3 position) { return Scene::Add("Agent", position).Add<NavigationAgent>(); }
    static Vec3 Place(const NavigationAgent& agent) { return agent.Owner().Position(); }

    /// Agents on a ring, each bound for the opposite side.
    static std::vector<NavigationAgent*> Ring(int count) {
        // All start 9 units from the centre, so every straight way leads through the same point at
        // about the same time, the hardest case for avoidance.
        std::vector<NavigationAgent*> agents;
        for (int i = 0; i < count; ++i) {
            const Vec3 start = AngleAxis(360.0f * i / count, kUp) * kForward * 9.0f;
            agents.push_back(&Agent(start));
            agents.back()->SetDestination(-start);
        }
        return agents;
    }
};

TEST_F(NavigationTest, AgentWalksRoundAWallFacingItsWay) {
    Yard(), Wall();
    Navigation::Bake();
    NavigationAgent& agent = Agent({0, 0, -5});
    agent.SetDestination({0, 0, 5});
    // With half a unit of clearance the way bends at (4.5, -1) and (4.5, 1), or their mirror
    // images: two legs of about 6.02 and one of 2 make 14.04, where the straight line would be 10.
    EXPECT_NEAR(agent.RemainingDistance(), 14, 1);
    for (int frame = 0; frame < 330; ++frame) {
        Frames();
        // The wall grown by 0.2 on each side, which the agent's centre may not enter even while it
        // cuts a corner.
        ASSERT_FALSE(Bounds::Around(kZero, {8.4f, 9, 1.4f}).Contains(Place(agent)));
        ASSERT_LE(Length(agent.Velocity()), agent.speed + 1e-3f);
        ASSERT_NEAR(Place(agent).y, 0, 0.015f);
    }
    EXPECT_THAT(Place(agent), IsAt({0, 0, 5}, kClose));
    EXPECT_EQ(agent.RemainingDistance(), 0);
    EXPECT_EQ(agent.Velocity(), kZero);
    // The last leg runs 4.5 sideways and 4 forward, and atan(4.5 / 4) is about 48 degrees; the
    // agent keeps that heading after it arrives.
    EXPECT_NEAR(Angle(agent.Owner().Forward(), kForward), 48, 10);
}

TEST_F(NavigationTest, AgentPausesWhileStoppedAndHaltsAtItsStoppingDistance) {
    Yard();
    Navigation::Bake();
    NavigationAgent& agent = Agent({0, 0, -10});
    agent.stoppingDistance = 2;
    agent.SetDestination(kZero);
    RunFor(1);
    agent.isStopped = true;
    RunFor(3);
    EXPECT_NEAR(Place(agent).z, -6.5f, 0.1f);
    // No new destination is given: the pause must keep the old one, and the walk then ends 2 units
    // short of it, at z = -2.
    agent.isStopped = false;
    RunFor(3);
    EXPECT_THAT(Place(agent), IsAt({0, 0, -2}, kClose));
    EXPECT_LE(agent.RemainingDistance(), 2);
}

TEST_F(NavigationTest, AgentGetsAsNearAsItCanToWhatItCannotReach) {
    Yard();
    // This island is walkable itself but lies 7 units beyond the yard's edge, so the goal is on
    // the mesh and still out of reach. The other goal is far from any ground.
    Block({25, -0.5f, 0}, {6, 1, 6});
    Navigation::Bake();
    for (const auto& [goal, edge] :
         {std::pair<Vec3, Vec3>{{25, 0, 0}, {14.5f, 0, 0}}, {{0, 0, -1e9f}, {0, 0, -14.5f}}}) {
        NavigationAgent& agent = Agent(kZero);
        agent.SetDestination(goal);
        RunFor(8);
        EXPECT_NEAR(Dot(Place(agent), Normalized(edge)), 14.5f, 0.4f);
        EXPECT_EQ(agent.RemainingDistance(), 0);
    }
}

TEST_F(NavigationTest, AgentClimbsARampAndKeepsUpWithAMovingGoal) {
    Yard();
    Block({0, 0, 0}, {6, 1, 20}).SetAngles({-15, 0, 0});
    Navigation::Bake();
    NavigationAgent& agent = Agent({0, 0, -8});
    // The goal is set anew in every frame, so planning again must not cost the agent its speed.
    // The ramp comes out of the yard near z = -2, and the ray from above finds whichever surface
    // is on top.
    for (float z = -8; z < 6; z += 2.0f / 60) {
        agent.SetDestination(Physics::Raycast({{0, 9, z}, kDown})->point);
        Frames();
    }
    EXPECT_GT(Place(agent).z, 5.4f);
    EXPECT_NEAR(Place(agent).y, Physics::Raycast({WithY(Place(agent), 9), kDown})->point.y, 0.15f);
}

TEST_F(NavigationTest, BakeMasksTheInsideOfSolidsAndHeedsLayersAndAgentSize) {
    Yard();
    // Its underside is sunk to y = -0.1, so the yard's top face runs on inside it and must be
    // masked there. The nearest free point is the half width of 4 plus the agent's clearance away.
    Block({0, 4.9f, 0}, {8, 10, 8}).SetAngles({0, 30, 0}).SetLayer(5);
    Block({10, 6, 10}, {6, 6, 6});
    Navigation::Bake();
    EXPECT_NEAR(Length(*Navigation::NearestPoint(kZero)), 4.6f, 0.4f);
    EXPECT_FALSE(Navigation::NearestPoint(kZero, 3));
    EXPECT_TRUE(Navigation::NearestPoint({10, 0, 10}, kClose)) << "there is headroom below the hanging block";
    Navigation::Bake({.agentRadius = 1.5f});
    EXPECT_GT(Length(*Navigation::NearestPoint(kZero)), 5.1f);
    Navigation::Bake({.layers = Physics::LayerBits(0)});
    EXPECT_TRUE(Navigation::NearestPoint(kZero, kClose));
    // No spot on a yard that reaches 15 units from its centre has this much clearance, so the bake
    // leaves no mesh, not even the one before.
    Navigation::Bake({.agentRadius = 40});
    EXPECT_FALSE(Navigation::IsBaked());
}

TEST_F(NavigationTest, DrivenAgentKeepsItsVelocityIsHeldByWallsAndCoastsToRest) {
    Yard(), Wall();
    Navigation::Bake();
    NavigationAgent &player = Agent({0, 0, -12}), &bystander = Agent({0.2f, 0, -9});
    player.givesWay = false;
    const auto drive = [&](Vec3 velocity, int frames) {
        for (int i = 0; i < frames; ++i) player.SetVelocity(velocity), Frames();
    };
    // The downward part is dropped: 60 frames at 6 units a second lead from z = -12 to -6 at y =
    // 0. The bystander has no goal, yet it must step aside because the player does not.
    drive({0, -3, 6}, 60);
    EXPECT_THAT(Place(player), IsAt({0, 0, -6}, kClose));
    EXPECT_GT(Place(bystander).x, 0.7f);
    drive({0, 0, 6}, 90);
    EXPECT_NEAR(Place(player).z, -1.1f, 0.3f);
    // A velocity has to be set before each frame to last. After this single one the agent slows to
    // rest within a second, and it never turns, though it was driven backwards.
    drive({0, 0, -4}, 1);
    RunFor(1);
    EXPECT_EQ(player.Velocity(), kZero);
    EXPECT_EQ(player.Owner().Rotation(), kNoRotation);
}

TEST_F(NavigationTest, CrowdCrossesWithoutWalkingThroughItself) {
    Yard();
    Navigation::Bake();
    const auto agents = Ring(16);
    float closest = kInfinity;
    for (int frame = 0; frame < 900; ++frame) {
        Frames();
        for (int i = 0; i < Count(agents); ++i) {
            for (int j = 0; j < i; ++j) closest = std::min(closest, Distance(Place(*agents[i]), Place(*agents[j])));
        }
    }
    EXPECT_GT(closest, 0.7f);
    for (const NavigationAgent* agent : agents) EXPECT_THAT(Place(*agent), IsAt(*agent->Destination(), kClose));
}

TEST_F(NavigationTest, RunOnAReusedMeshAgreesWithTheFirstAndALoadClearsTheMesh) {
    std::vector<NavigationAgent*> agents;
    engine.Start({[&] {
        Yard(), Wall().Add<WalkArea>();
        agents = Ring(12);
    }});
    std::vector<Vec3> runs[2];
    for (std::vector<Vec3>& places : runs) {
        EXPECT_FALSE(Navigation::IsBaked());
        RunFor(4);
        // Places are copied before the load, which builds the scene again and fills the list with
        // new agents. The runs are compared without tolerance, so any difference in order or
        // rounding shows.
        for (const NavigationAgent* agent : agents) places.push_back(Place(*agent));
        Scene::Load(0);
        Frames();
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_GT(Distance(runs[0][0], Place(*agents[0])), 5);
}

TEST_F(NavigationTest, AgentWaitsForAMeshAndReplansAfterABake) {
    Yard();
    NavigationAgent &agent = Agent({0, 0, -5}), &stray = Agent({50, 0, 0});
    agent.SetDestination({0, 0, 5});
    stray.SetDestination(kZero);
    Frames(5);
    EXPECT_FALSE(agent.IsOnMesh());
    Navigation::Bake();
    Frames();
    EXPECT_NEAR(agent.RemainingDistance(), 10, kClose);
    Wall();
    Navigation::Bake();
    Frames();
    EXPECT_GT(agent.RemainingDistance(), 13);
    EXPECT_THAT(Place(stray), IsAt({50, 0, 0}));
    EXPECT_FALSE(stray.Warp({60, 0, 0}));
    // The point is a unit above the yard and the agent is put down on it, whereas the warp before
    // finds no mesh near enough and fails.
    EXPECT_TRUE(stray.Warp({9, 1, 9}));
    Frames(5);
    EXPECT_THAT(Place(stray), IsAt({9, 0, 9}, kClose));
    Navigation::Clear();
    Frames();
    EXPECT_EQ(agent.Velocity(), kZero);
}

TEST_F(NavigationTest, CopiedPooledAndDestroyedAgentsLeaveNothingBehind) {
    Yard();
    Navigation::Bake();
    NavigationAgent& agent = Agent(kZero);
    agent.SetDestination({0, 0, 10});
    RunFor(1);
    Object& copy = agent.Owner().SpawnAt({5, 0, 0});
    agent.Owner().SetActive(false);
    agent.Owner().SetPosition({-5, 0, 0}).SetActive(true);
    RunFor(1);
    EXPECT_THAT(copy.Position(), IsAt({5, 0, 0}, kClose));
    EXPECT_THAT(Place(agent), IsAt({-5, 0, 0}, kClose));

    // The copy stands exactly on the next goal, so the agent could not get there if the destroyed
    // copy still counted as an obstacle. A destination set while disabled must survive the
    // enabling, unlike the one dropped by switching the object off.
    copy.Destroy();
    agent.SetEnabled(false);
    Frames();
    agent.SetDestination({5, 0, 0});
    agent.SetEnabled(true);
    RunFor(4);
    EXPECT_THAT(Place(agent), IsAt({5, 0, 0}, kClose));
}

TEST_F(NavigationTest, AgentLetsItsObjectBeCarriedAndGoesOnFromWhereItLands) {
    Yard(), Wall();
    Navigation::Bake();
    NavigationAgent& agent = Agent({0, 0, -3});
    agent.SetDestination({0, 0, 8});
    Frames();
    for (int i = 1; i < 30; ++i) {
        // An arc over the wall: at i = 15 it is 6 high at z = 0, and it ends near z = 2.8 on the
        // far side. The time left is enough only if the agent plans afresh from there.
        const Vec3 inFlight(0, 6 * SinDeg(6.0f * i), -3 + 0.2f * i);
        agent.Owner().SetPosition(inFlight);
        Frames();
        ASSERT_THAT(Place(agent), IsAt(inFlight));
    }
    RunFor(2.5f);
    EXPECT_THAT(Place(agent), IsAt({0, 0, 8}, kClose));
}

TEST_F(NavigationTest, AgentCarriesEitherKindOfBody) {
    Yard(), Wall();
    Navigation::Bake();
    for (const bool kinematic : {true, false}) {
        NavigationAgent& agent = Agent({0, 0.5f, -5});
        // The mesh is at y = 0 and the object is held 0.5 above it, so the sphere of radius 0.4
        // clears the ground. The dynamic body keeps its gravity and must not sink.
        agent.hoverHeight = 0.5f;
        agent.Owner().Add<SphereCollider>(0.4f);
        agent.Owner().Add<Body>().SetKinematic(kinematic).FreezeRotation();
        agent.SetDestination({0, 0, 5});
        RunFor(6);
        EXPECT_THAT(Place(agent), IsAt({0, 0.5f, 5}, kClose)) << kinematic;
        agent.Owner().Destroy();
    }
}

}  // namespace
}  // namespace Tarvo
