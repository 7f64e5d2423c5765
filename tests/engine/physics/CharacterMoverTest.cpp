/*
 * Walks a character mover against steps, slopes, walls and a trigger. Each walk is a run of small
 * moves with one physics step after each, and the position reached shows whether an obstacle let
 * the mover pass.
 */
#include "engine/physics/CharacterMover.h"

#include "support/PhysicsTest.h"

namespace Tarvo {
namespace {

class Characters : public PhysicsTest {
protected:
    /// Two seconds at 3 units a second.
    void Walk(Vec3 direction) {
        for (int i = 0; i < 100; ++i) {
            // Each move also presses down a little, which keeps the mover on the ground. The
            // direction is not normalized, so (1, 0, 1) means 3 units a second along both axes.
            // Only the hits of the last move are kept.
            hits = mover.Move((direction * 3.0f + kDown) * Time::FixedStep());
            Steps();
        }
    }

    Object& floor = Floor();
    CharacterMover& mover = Scene::Add("Walker").Add<CharacterMover>(0.5f, 2.0f, kUp);
    std::vector<Hit> hits;
};

TEST_F(Characters, ClimbOnlyLowStepsAndGentleSlopes) {
    struct Case {
        float height, degrees;
        bool passes;
    };
    for (const Case obstacle : {Case{0.25f, 0, true}, {0.45f, 0, false}, {0, 30, true}, {0, 60, false}}) {
        Object& ramp = Scene::Add("Ramp", {2, obstacle.height, 0}).SetAngles({0, 0, obstacle.degrees});
        // The offset puts the object's origin on the upper near edge of the box, so the height
        // lifts that edge and the angle tilts the top about it. A free walk ends at x = 6.
        ramp.Add<BoxCollider>(Vec3{20, 1, 5}, Vec3{10, -0.5f, 0});
        mover.Owner().SetPosition(kZero);
        Walk(kRight);
        EXPECT_NEAR(mover.Owner().Position().x, obstacle.passes ? 6 : 1.6f, 0.2f)
            << obstacle.height << obstacle.degrees;
        EXPECT_TRUE(mover.IsGrounded());
        ramp.SetActive(false);
    }
}

TEST_F(Characters, SlideAlongWallsAndSetOffTriggers) {
    const Ref<Collider> wall = Block({2, 0, 0}, {0.1f, 10, 50}).Get<Collider>();
    auto& gate = Block({1, 1, 3}).Get<Collider>()->SetTrigger().Owner().Add<TouchCounter>();
    Walk({1, 0, 1});
    // The wall's face is at 1.95, and the radius of 0.5 leaves 1.45. The sideways part is lost
    // while the 6 units along the wall are kept in full.
    EXPECT_THAT(mover.Owner().Position(), IsAt({1.45f, 0, 6}, 0.03f));
    EXPECT_THAT(mover.Velocity(), IsAt({0, 0, 3}, 0.1f));
    EXPECT_THAT(hits, testing::Contains(testing::Field(&Hit::collider, wall)));
    EXPECT_EQ(gate.triggers.begin, 1);
    EXPECT_EQ(gate.triggers.end, 1);
    // One long move must not jump the thin wall either, and its upward part takes the mover off
    // the ground.
    mover.Move({9, 1, 0});
    EXPECT_NEAR(mover.Owner().Position().x, 1.45f, 0.03f);
    EXPECT_FALSE(mover.IsGrounded());
}

}  // namespace
}  // namespace Tarvo
