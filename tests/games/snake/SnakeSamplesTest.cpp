/*
 * Covers a snake that clings to a melon, a spring that hops about a mat, and a camera that follows
 * a target. The snake's fixture presses the thumb down once and keeps it there, so its tests steer
 * merely by moving it. The camera test builds its own two objects and runs bare frames instead of
 * a session.
 */
#include "games/snake/MagneticMove.h"
#include "games/snake/Slinky.h"
#include "games/snake/SnakeCamera.h"
#include "support/Playtest.h"

namespace SnakeGame {
namespace {

using namespace Playtest;

class MagneticSnake : public testing::Test {
protected:
    // The members are initialised before this body runs, so the session is already open. The step
    // comes before the search so that the snake is there to be found.
    MagneticSnake() {
        InputFeed::Down(kThumb);
        game.Step();
        snake = Scene::Find<MagneticMove>();
    }

    static constexpr Vec2 kThumb{540, 400};
    Session game{"magnetic-snake"};
    Ref<MagneticMove> snake;
};

TEST_F(MagneticSnake, GoesRightRoundTheMelonEitherWay) {
    const Collider& melon = *Scene::Find("Melon")->Get<Collider>();
    const Object& self = snake->Owner();
    for (const Vec2& drag : {Vec2(100, 0), Vec2(0, 100), Vec2(-100, 0)}) {
        InputFeed::Move(kThumb + drag);
        const Vec3 firstUp = self.Up();
        float farthest = 0;
        for (int frame = 0; frame < 500; ++frame) {
            game.Step();
            // Checked on every frame: the snake may neither sink into the melon nor lift off it.
            ASSERT_NEAR(Distance(self.Position(), melon.ClosestPoint(self.Position())), 0.45f, 0.12f);
            // An up direction more than 150 degrees from the first means the snake has reached
            // nearly the opposite side.
            farthest = std::max(farthest, Angle(firstUp, self.Up()));
        }
        EXPECT_GT(farthest, 150);
    }
}

TEST_F(MagneticSnake, TakesTheNewestPoseOfATrailThatIsTooShort) {
    // At these settings the trail does not yet reach back to the last segment, which then shares
    // the place of the one before it.
    snake->gap = 0.04f;
    snake->count = 8;
    InputFeed::Move(kThumb + Vec2(0, 100));
    game.RunFor(2);
    ASSERT_EQ(Count(snake->snakeBodys), 8);
    EXPECT_THAT(snake->snakeBodys[7]->Owner().Position(), IsAt(snake->snakeBodys[6]->Owner().Position()));
}

TEST(ToySpring, HopsFromPadToPadAndNeverOffTheMat) {
    Session game("toy-spring");
    game.Step();
    const Slinky& spring = *Scene::Find<Slinky>();
    for (int hop = 0; hop < 60; ++hop) {
        // This has to be a copy, because nextPoint changes on landing and that change is what ends
        // the wait.
        const Vec3 landing = spring.nextPoint;
        ASSERT_TRUE(game.RunUntil([&] { return spring.nextPoint != landing; }, 2));
        EXPECT_THAT(spring.rings.front()->Position(), IsAt(landing));
        EXPECT_EQ(Distance(spring.nextPoint, landing), 2);
        EXPECT_TRUE(std::abs(landing.x) <= 2 && std::abs(landing.z) <= 4);
    }
    // The key makes the spring plan another hop at once, without waiting for a landing.
    const Vec3 planned = spring.nextPoint;
    PressKey(game, Key::M);
    EXPECT_NE(spring.nextPoint, planned);
}

using SnakeCameraTest = EngineTest;

TEST_F(SnakeCameraTest, KeepsItsOffsetWithTheTargetsForwardUp) {
    Object& target = Scene::Add("Target");
    Object& camera = Scene::Add("Camera", {0, 5, 0});
    camera.Add<SnakeCamera>().target = target;
    // These frames run before the target moves, so the camera can take up its offset of 5 above
    // it.
    Frames();
    target.SetPose({3, 0, 1}, Euler(0, 90, 0));
    Frames();
    // The offset is not turned with the target: (3, 0, 1) + (0, 5, 0) = (3, 5, 1). Only the
    // camera's up follows, and a yaw of 90 degrees turns forward to the right.
    EXPECT_THAT(camera.Position(), IsAt({3, 5, 1}));
    EXPECT_THAT(camera.Up(), IsAt(kRight));
}

}  // namespace
}  // namespace SnakeGame
