/*
 * Feeds raw pointer and key events in and checks what frames and physics steps see of them. Events
 * wait until the next frame, so a test feeds first, runs frames and then asks.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"
#include "support/Probe.h"

namespace Tarvo {

using InputTest = EngineTest;

TEST_F(InputTest, ATapInsideOneFrameIsSeenWholeAndWhereItHappened) {
    InputFeed::Down({10, 20});
    InputFeed::Up();
    InputFeed::Move({500, 500});
    EXPECT_FALSE(Pointer::Pressed());
    Frames();
    EXPECT_TRUE(Pointer::Pressed() && Pointer::Held() && Pointer::Released());
    // The later move to (500, 500) must not drag the tap away from where it happened.
    EXPECT_EQ(Pointer::Position(), Vec2(10, 20));
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    Frames();
    EXPECT_FALSE(Pointer::Pressed() || Pointer::Held() || Pointer::Released());
    // The touch needs a second frame to end, though the pointer reported the release in the first.
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    Frames();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, PhysicsStepsSeeEveryPressExactlyOnce) {
    int presses = 0;
    Scene::Add("probe").Add<Probe>().step = [&] { presses += Pointer::Pressed() ? 1 : 0; };
    // At 240 frames a second some frames may hold no physics step, which could lose a press; at 15
    // one frame may hold several, which could count it twice.
    for (const int frameRate : {240, 15}) {
        presses = 0;
        Time::SetTargetFrameRate(frameRate);
        for (int tap = 0; tap < 10; ++tap) {
            InputFeed::Down({0, 0});
            InputFeed::Up();
            Frames(7);
        }
        EXPECT_EQ(presses, 10);
    }
}

TEST_F(InputTest, DragsAndKeysAreHeldUntilFocusIsLost) {
    InputFeed::Down({10, 10});
    InputFeed::KeyDown(KeyNamed("Left").value_or(Key::A));
    Frames(6);
    InputFeed::Move({15, 8});
    Frames();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(5, -2));
    EXPECT_EQ(Input::RawAxis("Horizontal"), -1);
    // The smoothed axis moves 0.05 a frame and has had seven frames, while the raw one is at -1 at
    // once.
    EXPECT_NEAR(Input::Axis("Horizontal"), -0.35, 1e-3);

    InputFeed::ReleaseAll();
    Frames();
    EXPECT_TRUE(Pointer::Released() && Keys::Released(Key::Left));
    EXPECT_FALSE(Pointer::Held());
}

}  // namespace Tarvo
