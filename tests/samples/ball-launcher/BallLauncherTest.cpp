/*
 * Checks the launcher's arithmetic by flying its launch data by hand, then checks which balls it
 * highlights.
 */
#include "samples/ball-launcher/BallLauncher.h"

#include "support/EngineTest.h"

namespace ThreePoint {

class BallLauncherTest : public EngineTest {
protected:
    BallLauncherTest() { launcher.target = Scene::Add("Hoop", {2, 1, 6}); }

    // The highlight has to be the ball's first child and start inactive, because the test below
    // reads Child(0) to see whether a launch switched it on.
    static Body& NewBall(const std::string& name) {
        Object& ball = Scene::Add(name);
        ball.AddChild("Highlight").SetActive(false);
        return ball.Add<Body>().SetKinematic();
    }

    BallLauncher& launcher = Scene::Add("Launcher").Add<BallLauncher>();
};

TEST_F(BallLauncherTest, ShotsArriveAsAccuratelyAsAskedEvenAboveTheApex) {
    launcher.ball = NewBall("0");
    const std::tuple<float, float, float> cases[] = {{1, 1, 0}, {0, 1, 0.35f}, {1, 7, 0}};
    for (const auto& [accuracy, hoopHeight, miss] : cases) {
        launcher.target->SetPosition({2, hoopHeight, 6});
        const auto [velocity, seconds] = launcher.CalculateLaunchData(accuracy);
        // The launcher stands at the origin, so the displacement v * t + g * t * t / 2 is itself
        // the point of arrival. Gravity is added with its own sign.
        const Vec3 arrival = velocity * seconds + kUp * (launcher.gravity * seconds * seconds / 2);
        // The absolute value lets a shot miss on either side: accuracy 0 is off by 0.35 along both
        // x and z, yet exact in height.
        EXPECT_THAT(glm::abs(arrival - launcher.target->Position()), IsAt({miss, 0, miss}));
    }
}

TEST_F(BallLauncherTest, CleanShotsAndFifthBallsAreHighlighted) {
    // Ball 0 shines for its accuracy alone. Names count from zero, so 9 is a tenth ball and shines
    // at any accuracy, while 4th, though it starts like a fifth ball, isn't a number.
    const std::tuple<const char*, float, bool> cases[] = {
        {"0", 0.98f, true}, {"3", 0.5f, false}, {"9", 0.5f, true}, {"4th", 0.5f, false}, {"", 0.5f, false}};
    for (const auto& [name, accuracy, highlighted] : cases) {
        Body& ball = NewBall(name);
        launcher.Launch(ball, kRight, accuracy);
        EXPECT_EQ(ball.Owner().Child(0).IsActive(), highlighted) << name;
    }
    RunFor(5.1f);
    EXPECT_FALSE(launcher.ball);
}

}  // namespace ThreePoint
