/*
 * Exercises a soft ball at two levels. The Shell tests squash and dent a bare particle shell,
 * advance it by hand and measure how far it is from its rest shape, or check the skin weights that
 * tie a mesh to its particles. The SoftBody tests run whole bodies beneath a SoftSolver in the
 * scene and watch velocity, position and stretch while frames or fixed steps go by.
 */
#include "engine/softbody/SoftBody.h"

#include "engine/shapes/Shapes.h"
#include "support/PhysicsTest.h"

namespace Tarvo {
namespace {

// Takes the worst particle and not an average, so a single one left out of place fails a test.
float Unrest(const Shell& shell) {
    float most = 0;
    for (int i = 0; i < Shell::kParticles; ++i) most = std::max(most, Distance(shell.Positions()[i], Shell::Rest()[i]));
    return most;
}

TEST(Shell, ASquashSwingsPastRoundKeepsItsVolumeAndDiesAway) {
    Shell shell;
    shell.Squash(kUp, 4);
    float lowest = 1, tallest = 1;
    // Four seconds in all. Element [1][1] of the stretch is the height, where 1 is round: it has
    // to fall below 0.87 and later pass 1.08.
    for (int frame = 0; frame < 240; ++frame) {
        shell.Advance(1 / 60.0f);
        lowest = std::min(lowest, shell.Stretch()[1][1]);
        tallest = std::max(tallest, shell.Stretch()[1][1]);
        // The determinant is the volume relative to rest. A height of 0.8 therefore needs the two
        // widths to multiply to about 1.25.
        ASSERT_NEAR(glm::determinant(shell.Stretch()), 1, 0.1f);
    }
    EXPECT_LT(lowest, 0.87f);
    EXPECT_GT(tallest, 1.08f);
    EXPECT_LT(Unrest(shell), 0.005f);
}

TEST(Shell, RecoversFromAnyBeatingAtAnyFrameRate) {
    for (const float frame : {1 / 240.0f, 1 / 60.0f, Engine::kLongestFrame}) {
        Shell shell;
        for (int i = 0; i < 300; ++i) {
            shell.Squash(kUp, 100);
            shell.Dent(kLeft, 100);
            shell.Press(kUp, 0);
            shell.Advance(frame);
        }
        shell.Advance(6);
        EXPECT_LT(Unrest(shell), 0.01f) << "frames of " << frame;
    }
}

TEST(Shell, SkinWeightsAddUpAndFavourTheNearestParticle) {
    MeshData ball = Shapes::Sphere(1);
    Shell::Skin(ball);
    ASSERT_EQ(ball.skin.size(), ball.vertices.size());
    for (int i = 0; i < Count(ball.skin); ++i) {
        // The dot product with ones is the sum of the four weights. A sum other than 1 would scale
        // the skinned vertex.
        ASSERT_NEAR(glm::dot(ball.skin[i].weights, Vec4(1)), 1, 1e-4f);
        ASSERT_LT(Angle(Shell::Rest().at(ball.skin[i].bones[0]), ball.vertices[i].position), 30);
    }
}

class SoftBodyTest : public PhysicsTest {
protected:
    // The ball becomes a child of the solver's object, which is what puts it under that solver.
    SoftBody& Ball(Vec3 position, const SoftBodyOptions& options = {}) {
        return AddSoftBody(solver.Owner().AddChild("Ball", position), options);
    }

    SoftSolver& solver = Scene::Add("Solver").Add<SoftSolver>();
};

TEST_F(SoftBodyTest, FlattensOnTheFloorAndBouncesBack) {
    Floor();
    const SoftBody& ball = Ball({0, 5, 0}, {.radius = 1});
    float flattest = 1;
    for (int frame = 0; frame < 120 && ball.Velocity().y < 4; ++frame) Frames();
    // Starts once the ball rises at 4 or more and ends at the top of the bounce, where the height
    // is checked. A ball that never rises skips this loop, leaves the flattest value at 1 and
    // fails.
    for (int frame = 0; frame < 120 && ball.Velocity().y > 0; ++frame) {
        flattest = std::min(flattest, ball.Surface().Stretch()[1][1]);
        Frames();
    }
    EXPECT_LT(flattest, 0.8f);
    EXPECT_GT(ball.Owner().Position().y, 3);
}

TEST_F(SoftBodyTest, HangsWithoutALiveSolverAndThenGoesOnAsItWas) {
    solver.gravity = kZero;
    // This ball has no solver above it, so ten steps leave it in place although it has a velocity.
    SoftBody& ball = AddSoftBody(Scene::Add("Ball"));
    ball.AddVelocity(kRight);
    Steps(10);
    EXPECT_THAT(ball.Owner().Position(), IsAt(kZero));

    ball.Owner().SetParent(solver.Owner());
    Steps(50);
    solver.SetEnabled(false);
    Steps(50);
    EXPECT_THAT(ball.Owner().Position(), IsAt(kRight, 0.03f));

    // Added while the solver is off, so it shows only later: from (1, 0, 0), fifty steps at (1, 1,
    // 0) lead to (2, 1, 0).
    ball.AddVelocity(kUp);
    solver.SetEnabled(true);
    Steps(50);
    EXPECT_THAT(ball.Owner().Position(), IsAt({2, 1, 0}, 0.05f));
}

TEST_F(SoftBodyTest, BrakesOnlyItsLevelSpeed) {
    solver.gravity = kZero;
    SoftBody& ball = Ball(kZero, {.cruiseSpeed = 2, .braking = 9});
    // The level speed has to drop from 9 to the cruise speed of 2 and keep its direction, while
    // the 7 upwards is also above 2 and must stay.
    ball.AddVelocity({-9, 7, 0});
    Steps(50);
    EXPECT_THAT(ball.Velocity(), IsAt({-2, 7, 0}, 0.01f));
}

}  // namespace
}  // namespace Tarvo
