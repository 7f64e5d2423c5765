/*
 * Checks how bodies answer to pushes, collisions, moved objects, odd scales and scene loads. Most
 * tests place crates on or away from a floor, advance the physics by a number of fixed steps of
 * 0.02 seconds and compare poses or velocities with values worked out by hand. Those that move
 * objects every frame run whole frames instead, as frames and fixed steps do not line up. The last
 * test stands apart and builds its own engine twice to compare two runs.
 */
#include "support/PhysicsTest.h"

namespace Tarvo {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, PushesChangeTheVelocityByTheirKind) {
    // Speeds for a push of 10 on a mass of 2: a force gives 10 / 2 * 0.02 = 0.1, an acceleration
    // 10 * 0.02 = 0.2, an impulse 10 / 2 = 5, and a velocity change the full 10.
    const std::pair<Push, float> cases[] = {
        {Push::Force, 0.1f}, {Push::Acceleration, 0.2f}, {Push::Impulse, 5}, {Push::VelocityChange, 10}};
    for (const auto& [push, speed] : cases) {
        // The height grows with the speed, from 10 to 1000, which keeps the four crates apart. The
        // frozen z axis has to swallow its share of the push.
        Body& body = Crate(kUp * speed * 100.0f).SetGravity(false).SetMass(2).FreezePosition({.z = true});
        body.AddForce({10, 0, 10}, push);
        // More than one step, to show that a push acts once and is then forgotten.
        Steps(3);
        EXPECT_THAT(body.Velocity(), IsAt({speed, 0, 0}));
    }
    Body& body = Crate(kZero).SetGravity(false);
    body.AddForceAt(kRight, kForward * 0.5f, Push::Impulse);
    // The torque is 0.5 * 1, and a unit cube of mass 1 has an inertia of 1/6, hence 3. No step is
    // needed, as an impulse acts at once.
    EXPECT_THAT(body.AngularVelocity(), IsAt({0, 3, 0}));
    body.AddExplosion({.center = kDown, .force = 8, .radius = 4, .push = Push::Impulse});
    // The centre of the crate is 1 away from the blast, so 1 - 1/4 of the force of 8 is left,
    // which is 6 upwards; the 1 sideways is from the push before.
    EXPECT_THAT(body.Velocity(), IsAt({1, 6, 0}));
}

TEST_F(Bodies, AFastContinuousBallBouncesOffAThinWall) {
    Block({10, 0, 0}, {0.05f, 10, 10});
    Object& ball = Scene::Add("Ball");
    ball.Add<SphereCollider>(0.1f).SetBounciness(0.5f);
    // It covers 3.4 units in a step, many times the wall's thickness of 0.05, so without
    // continuous detection it could pass between two steps.
    const Body& body = ball.Add<Body>().SetGravity(false).SetContinuous().SetVelocity({170, 0, 0});
    Steps(10);
    EXPECT_THAT(body.Velocity(), IsAt({-85, 0, 0}, 1));
}

TEST_F(Bodies, ThinBoxesAndDiscsStayStacked) {
    Floor();
    const MeshPtr disc = Disc();
    for (const bool round : {false, true}) {
        Ref<Body> top;
        for (int i = 0; i < 8; ++i) {
            // Pieces 0.2 thick start 0.3 apart and drop onto each other, every other one shifted
            // by 0.1. Settled, the eighth lies at 7 * 0.2 + 0.1 = 1.5.
            Object& piece = Scene::Add("Piece", Vec3(i % 2 * 0.1f, 0.3f * static_cast<float>(i + 1), round ? 5 : 0));
            round ? static_cast<Collider&>(piece.Add<ConvexCollider>(disc)) : piece.Add<BoxCollider>(Vec3{2, 0.2f, 2});
            top = piece.Add<Body>();
        }
        Steps(400);
        EXPECT_THAT(top->Owner().Position(), IsAt({0.1f, 1.5f, round ? 5 : 0}, 0.08f));
        EXPECT_TRUE(round || top->IsAsleep());
    }
}

TEST_F(Bodies, AShakingTiltingParentDoesNotLaunchTheLoosePieces) {
    Object& tower = Scene::Add("Tower");
    const MeshPtr disc = Disc();
    std::vector<Ref<Body>> loose;
    for (int i = 0; i < 50; ++i) {
        Object& piece = tower.AddChild("Piece", kUp * 0.2f * static_cast<float>(i));
        piece.Add<ConvexCollider>(disc);
        Body& body = piece.Add<Body>().SetKinematic(i < 46);
        if (i >= 46) loose.emplace_back(body);
    }
    float fastest = 0;
    for (int frame = 0; frame < 300; ++frame) {
        const auto f = static_cast<float>(frame);
        // Half a second of shaking by up to a tenth takes turns with half a second of rest, so
        // that both the jolts and the return to the true size are covered.
        tower.SetLocalScale(frame % 60 < 30 ? kOne + 0.1f * Vec3(std::sin(f), std::sin(1.7f * f), std::cos(f)) : kOne);
        tower.SetAngles({0, 0, 12 * std::sin(f / 20)}).Move({0.05f, 0, 0});
        Frames();
        // The tower travels 15 units in all, but being carried along by the parent must not show
        // up as speed of the loose pieces.
        for (const auto& body : loose) fastest = std::max(fastest, Length(body->Velocity()));
    }
    EXPECT_LT(fastest, 0.6f);
    EXPECT_THAT(loose.back()->Owner().LocalPosition(), IsAt({0, 9.8f, 0}, 0.2f));
}

TEST_F(Bodies, APlatformMovedEveryFrameCarriesItsLoad) {
    for (const int rate : {30, 60}) {
        // Fixed steps come 50 times a second, so a frame holds one or two of them at a rate of 30,
        // and one or none at 60. The platform's speed must come out even in both cases.
        Time::SetTargetFrameRate(rate);
        Object& platform = Crate(Vec3(0, -0.5f, rate), {6, 1, 6}).SetKinematic().Owner();
        const Body& load = Crate(Vec3(0, 0.5f, rate));
        Steps(150);
        for (int frame = 0; frame < 3 * rate; ++frame) {
            platform.Move(Vec3(2, 1, 0) / static_cast<float>(rate));
            Frames();
        }
        EXPECT_THAT(load.Velocity(), IsAt({2, 1, 0}, 0.3f)) << rate;
        EXPECT_THAT(load.Owner().Position() - platform.Position(), IsAt(kUp, 0.5f)) << rate;
    }
}

TEST_F(Bodies, JumpsAndReuseFlingNothing) {
    Body& target = Crate(kZero).SetGravity(false);
    Object& pusher = Crate({-20, 0, 0}).SetKinematic().Owner();
    Steps(2);
    // The jump leaves the crates 0.2 deep in each other. Read as a motion of 19.2 units in one
    // step it would fling the target away; it should only be eased out.
    pusher.SetPosition({-0.8f, 0, 0});
    Steps(20);
    EXPECT_LT(Length(target.Velocity()), 0.5f);
    EXPECT_GT(target.Owner().Position().x, 0.19f);

    target.SetVelocity({9, 0, 0}).Owner().SetActive(false);
    target.Owner().SetPosition({0, 5, 0}).SetActive(true);
    Steps(2);
    EXPECT_THAT(target.Owner().Position(), IsAt({0, 5, 0}));
}

// A body frozen in every freedom is a wall that is carried about: it must not keep a heap against it awake for ever.
TEST_F(Bodies, WhatRestsAgainstAFrozenBodyThatNeverSleepsFallsAsleepAndWakesWhenItMoves) {
    Floor();
    const Body& crate = Crate({0, 0.5f, 0});
    Body& post = Crate({1, 0.5f, 0}).SetGravity(false).SetCanSleep(false).FreezePosition().FreezeRotation();
    Steps(200);
    EXPECT_TRUE(crate.IsAsleep());
    EXPECT_FALSE(post.IsAsleep());

    // Pushes the post 0.1 into the sleeping crate, which has to wake in the very next step and
    // then give way.
    post.Owner().SetPosition({0.9f, 0.5f, 0});
    Steps(1);
    EXPECT_FALSE(crate.IsAsleep());
    Steps(10);
    EXPECT_LT(crate.Owner().Position().x, -0.05f);
}

TEST_F(Bodies, ANestedBodyIsNotDraggedByTheOneAboveIt) {
    Body& child = Crate({0, 5, 0}).SetGravity(false);
    Body& parent = Crate(kZero).SetGravity(false).SetVelocity({5, 0, 0}).SetAngularVelocity({0, 0, 3});
    child.Owner().SetParent(parent.Owner());
    // Three seconds at 5 units a second take the parent to x = 15, while it spins. The child keeps
    // its place in the world and even falls asleep.
    Steps(150);
    EXPECT_TRUE(child.IsAsleep());
    EXPECT_THAT(child.Owner().Position(), IsAt({0, 5, 0}));
    EXPECT_THAT(parent.Owner().Position(), IsAt({15, 0, 0}));
}

TEST_F(Bodies, ZeroAndNegativeScalesDoNoHarm) {
    Object& ground = Scene::Add("Ground").SetLocalScale({-20, 0, 20});
    ground.Add<MeshCollider>(Sheet());
    // A body whose shape has no size at all must get through these steps with a usable pose, since
    // it is scaled up and dropped afterwards. At double height the half thickness of 0.1 becomes
    // the 0.2 it rests at.
    Object& disc = Scene::Add("Disc", kUp * 0.3f).SetLocalScale(0);
    disc.Add<ConvexCollider>(Disc());
    disc.Add<Body>();
    Steps(2);
    disc.SetLocalScale({-1, 2, 1});
    Steps(100);
    EXPECT_THAT(disc.Position(), IsAt({0, 0.2f, 0}, 0.05f));
}

TEST_F(Bodies, ALoadKeepsGravityAndResetsTheLayers) {
    engine.Start({[] {
        Floor();
        Crate({0, 0.5f, 0}).Owner().name = "Crate";
    }});
    Physics::SetGravity({0, -30, 0});
    // If this outlived the reload, the new crate would fall through the floor, as both are on
    // layer 0.
    Physics::SetLayersCollide(0, 0, false);
    Scene::Reload();
    Steps(50);
    EXPECT_EQ(Physics::Gravity().y, -30);
    EXPECT_NEAR(Scene::Find("Crate")->Position().y, 0.5f, 0.03f);
}

TEST(TwinRuns, AgreeOnEveryPoseAndEvent) {
    struct Diary : Component {
        explicit Diary(std::string& text) : text(text) {}
        void OnContactBegin(const Contact& contact) override {
            // Hexadecimal floats give every bit of the position, so even the smallest drift
            // between the runs makes the texts differ.
            text += fmt::format("{} {:a};", contact.Other().name, Owner().Position().x);
        }
        std::string& text;
    };
    const auto run = [] {
        // Declared before the engine and therefore destroyed after it, because the diaries inside
        // the engine hold a reference to it.
        std::string text;
        Engine engine;
        Scene::Add("Floor").Add<BoxCollider>(Vec3{50, 1, 50});
        for (int i = 1; i <= 30; ++i) {
            Object& box = Scene::Add(std::to_string(i), Vec3(i % 3 * 0.4f, i * 1.3f, i % 2 * 0.3f));
            box.Add<BoxCollider>();
            box.Add<Body>();
            box.Add<Diary>(text);
            if (i % 7 == 0) box.Destroy(2);
        }
        for (int i = 0; i < 200; ++i) engine.RunFrame(0.02f);
        return text;
    };
    const std::string first = run();
    // Guards against two empty diaries that agree about nothing.
    EXPECT_GT(first.size(), 1000U);
    EXPECT_EQ(first, run());
}

}  // namespace
}  // namespace Tarvo
