/*
 * Drives a character that sticks to surfaces and checks its up direction against the surface it
 * should stand on. The fixture gives it half a second to settle before each test.
 */
#include "samples/surface-walker/MagneticCharacterController.h"
#include "support/Playtest.h"

namespace SurfaceWalkerSample {
namespace {

using namespace Playtest;

class SurfaceWalker : public testing::Test {
protected:
    SurfaceWalker() {
        game.RunFor(0.5f);
        walker = Scene::Find("Walker");
    }

    Session game{"surface-walker"};
    Ref<Object> walker;
};

TEST_F(SurfaceWalker, WalksUpTheWallAcrossTheCeilingAndBackDown) {
    InputFeed::KeyDown(Key::Up);
    // With Up held throughout, the walker meets the wall ahead, the ceiling, the wall behind and
    // the floor, so its up direction passes through these in turn. Each wait starts where the last
    // one ended, so the order matters.
    for (const Vec3& up : {kBack, kDown, kForward, kUp}) {
        EXPECT_TRUE(game.RunUntil([&] { return Angle(walker->Up(), up) < 3; }, 10));
    }
}

TEST_F(SurfaceWalker, StandsUnderThePlanetAndKeepsItsRotationWithNothingInReach) {
    const Vec3 center = Scene::Find("Planet")->Position();
    walker->SetPose(center + kLeft * 4.5f, Euler(0, 0, 60));
    game.RunFor(2);
    EXPECT_LT(Angle(walker->Up(), walker->Position() - center), 3);
    EXPECT_NEAR(Distance(walker->Position(), center), 4.1f, 0.1f);

    walker->SetPose({-3, 3, -3}, Euler(0, 0, 120));
    // Ten steps are enough to show that the tilt stays; a longer fall could bring a surface into
    // reach.
    game.Step(10);
    EXPECT_LT(Angle(walker->Rotation(), Euler(0, 0, 120)), 0.1f);
}

TEST_F(SurfaceWalker, RidesThePlatformUntilItJumpsAndCannotJumpInTheAir) {
    const Ref<Object> platform = Scene::Find("Platform");
    walker->SetPosition(platform->Position() + kUp * 1.1f);
    game.RunFor(3);
    EXPECT_TRUE(walker->Parent() == platform);
    EXPECT_LT(Length(WithY(walker->LocalPosition(), 0)), 0.6f);

    PressKey(game, Key::Space);
    game.RunFor(0.2f);
    // Read before the second press. A jump in the air would push the speed back up, whereas
    // without one gravity has lowered it by the time it is read again.
    const float rising = walker->Get<Body>()->Velocity().y;
    PressKey(game, Key::Space);
    EXPECT_FALSE(walker->Parent());
    EXPECT_GT(rising, 2);
    EXPECT_LT(walker->Get<Body>()->Velocity().y, rising);
}

}  // namespace
}  // namespace SurfaceWalkerSample
