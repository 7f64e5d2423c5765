/*
 * Checks three moving props in one session: a crate turned by dragging, a bobbing gem and a probe
 * that mirrors the camera.
 */
#include "engine/render/ReflectionProbe.h"
#include "samples/props/BasicAnimator.h"
#include "samples/props/RotationTest.h"
#include "support/Playtest.h"

namespace PropsSample {

using namespace Playtest;

TEST(PropsSample, TheCrateRollsWithTheFingerTheGemBobsAndTheProbeMirrorsTheCamera) {
    Session game("props");
    game.Step();
    Object& crate = Scene::Find<RotationTest>()->Owner().SetRotation(kNoRotation);
    InputFeed::Down({400, 900});
    // The finger needs a frame at rest first, so that the next one sees a move of 100 pixels,
    // which turns the crate by 35 degrees.
    game.Step();
    InputFeed::Move({500, 900});
    game.Step();
    EXPECT_NEAR(Angle(crate.Rotation(), kNoRotation), 35, 0.1f);
    // The angle above has no sign; this tells the direction. A turn of 35 degrees puts sin 35 =
    // 0.57 on x.
    EXPECT_GT(-crate.Forward().x, 0.4f);

    Bounds flight;
    for (int frame = 0; frame < 200; ++frame) {
        game.Step();
        flight.Include(Scene::Find<BasicAnimator>()->Owner().Position());
    }
    EXPECT_NEAR(flight.min.y, 0.6f, 0.01f);
    EXPECT_THAT(flight.max.y, testing::AllOf(testing::Gt(1.2f), testing::Le(1.4f)));
    EXPECT_THAT(Scene::Find<ReflectionProbe>()->Owner().Position(),
                IsAt(Camera::Main().Owner().Position() * Vec3(1, 1, -1), 0.1f));
}

}  // namespace PropsSample
