/*
 * Checks when coroutines started on a component resume, and what ends them. Each one adds to a
 * counter, so the count after a known number of frames tells how often it has run. A routine runs
 * up to its first wait as soon as it is started, which is why many expected counts are one higher
 * than the waits that have passed.
 */
#include "support/EngineTest.h"

namespace Tarvo {
namespace {

struct Counter final : Component {
    int count = 0;

    Routine CountCO(Wait wait) {
        while (true) {
            ++count;
            co_await wait;
        }
    }

    Routine TwiceCO() {
        for (int i = 0; i < 2; ++i) {
            co_await Seconds(0.1f);
            ++count;
        }
    }

    Routine NestCO() {
        co_await TwiceCO();
        count *= 10;
        co_await TwiceCO();
    }

    // Switching off its own object does not cut the routine short at that line. It runs on to the
    // wait and is never resumed, so count stays at 1.
    Routine HideSelfCO() {
        Owner().SetActive(false);
        count = 1;
        co_await NextFrame();
        count = 2;
    }
};

class RoutineTest : public EngineTest {
protected:
    static Counter& NewCounter() { return Scene::Add("counter").Add<Counter>(); }
};

TEST_F(RoutineTest, WaitsFollowTheirOwnClocks) {
    Time::SetScale(0.5f);
    // Sixty frames are one real second but half a second of game time at this scale. Waits of 0.1
    // seconds pass 5 or 10 times, and 25 physics steps fit; the first count adds one to each.
    const std::pair<Wait, int> cases[] = {
        {Seconds(0.1f), 6}, {RealSeconds(0.1f), 11}, {NextFrame(), 61}, {EndOfFrame(), 61}, {NextPhysicsStep(), 26}};
    for (const auto& [wait, expected] : cases) {
        Counter& counter = NewCounter();
        counter.StartRoutine(counter.CountCO(wait));
        Frames(60);
        EXPECT_EQ(counter.count, expected);
    }
}

TEST_F(RoutineTest, EndsWithItsObjectButNotWithItsComponentsSwitch) {
    Counter& counter = NewCounter();
    const RoutineId id = counter.StartRoutine(counter.CountCO(NextFrame()));
    counter.SetEnabled(false);
    Frames();
    EXPECT_EQ(counter.count, 2);

    counter.Owner().SetActive(false);
    // A routine is refused while the object is inactive and its body does not run at all, so count
    // stays at 2.
    EXPECT_EQ(counter.StartRoutine(counter.CountCO(NextFrame())), RoutineId::None);
    counter.Owner().SetActive(true);
    Frames();
    EXPECT_EQ(counter.count, 2);
    EXPECT_FALSE(Component::IsRunning(id));

    counter.StartRoutine(counter.HideSelfCO());
    Frames();
    EXPECT_EQ(counter.count, 1);
}

TEST_F(RoutineTest, StoppingOneLeavesTheOthers) {
    Counter& counter = NewCounter();
    const RoutineId endless = counter.StartRoutine(counter.CountCO(NextFrame()));
    counter.StartRoutine(counter.NestCO());
    Component::StopRoutine(endless);
    RunFor(1);
    // The endless routine counted once before it was stopped. The nested one makes that 3,
    // multiplies it to 30 and adds 2.
    EXPECT_EQ(counter.count, 32);
}

TEST_F(RoutineTest, ARepeatKeepsItsBeatUntilTheSceneIsReloaded) {
    int calls = 0;
    engine.Start({[] {}});
    Counter& counter = NewCounter();
    counter.Repeat(0.025f, 0.025f, [&] { ++calls; });
    counter.After(1, Scene::Reload);
    counter.StartRoutine(counter.CountCO(NextFrame()));
    RunFor(2);
    // A beat of 0.025 seconds is one and a half frames. Rounding each wait up to two frames would
    // give only 30 calls in the second before the reload.
    EXPECT_EQ(calls, 40);
}

}  // namespace
}  // namespace Tarvo
