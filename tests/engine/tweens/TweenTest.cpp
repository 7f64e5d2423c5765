/*
 * Runs tweens on scene objects for set times and checks where they are partway and at the end.
 * Single tweens show when the start is read and which way a rotation goes; wobbles show that
 * overlapping offsets leave nothing behind. Sequences put tweens, waits and calls on one timeline,
 * and the last test ends them early.
 */
#include "engine/tweens/Tween.h"

#include "support/EngineTest.h"

namespace Tarvo {
namespace {

class TweenTest : public EngineTest {
protected:
    Object& box = Scene::Add("box");
};

TEST_F(TweenTest, ReadsItsStartWhenItBeginsAndEasesOut) {
    int completions = 0;
    const Tween tween = Tween::Move(box, {10, 0, 0}, 1).Delayed(0.5f).OnComplete([&] { ++completions; });
    // Moved after the tween was made but before its delay is over, so it starts from 2. Half a
    // second in, easing out has covered three quarters: 2 + 8 * 0.75 = 8. Being inactive doesn't
    // stop it.
    box.SetPosition({2, 0, 0}).SetActive(false);
    RunFor(1);
    EXPECT_THAT(box.Position(), IsAt({8, 0, 0}));
    RunFor(1);
    EXPECT_EQ(box.Position(), Vec3(10, 0, 0));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, RotationsGoTheirOwnWays) {
    Object& spun = Scene::Add("spun").SetAngles({0, 10, 0});
    Object& tilted = Scene::Add("tilted").SetAngles({90, 0, 0});
    // From 10 to 330 the short way is 40 back, so halfway is -10, or 350. Spin goes the long way
    // by 320, and halfway is 170.
    Tween::Rotate(box.SetAngles({0, 10, 0}), {0, 330, 0}, 1).Eased(Ease::Linear);
    Tween::Spin(spun, {0, 330, 0}, 1).Eased(Ease::Linear);
    // Half of 540 is 270 about the object's own up axis. Tilting has laid that axis forward, so it
    // stays there while the front swings from down to left.
    Tween::TurnAboutSelf(tilted, {0, 540, 0}, 1).Eased(Ease::Linear);
    RunFor(0.5f);
    EXPECT_NEAR(box.Angles().y, 350, 0.01);
    EXPECT_NEAR(spun.Angles().y, 170, 0.01);
    EXPECT_THAT(tilted.Up(), IsAt(kForward));
    EXPECT_THAT(tilted.Forward(), IsAt(kLeft));
}

TEST_F(TweenTest, OverlappingWobblesEndAtRest) {
    for (int i = 0; i < 3; ++i) {
        Tween::PunchScale(box, kOne, 0.5f);
        Tween::ShakeScale(box, kOne, 0.5f);
        Tween::ShakePosition(box, kOne, 0.5f);
        // The next round starts while these still run, so none may take a displaced value for its
        // rest.
        Frames(4);
    }
    EXPECT_GT(Distance(box.LocalScale(), kOne), 0.1f);
    RunFor(1);
    EXPECT_THAT(box.LocalScale(), IsAt(kOne));
    EXPECT_THAT(box.Position(), IsAt(kZero));

    Tween::PunchScale(box, kOne, 0.5f);
    Tween::PunchPosition(box, kOne, 0.5f);
    Frames(2);
    // A scale set in mid-wobble has to survive the kill, while the position gives up its offset.
    box.SetLocalScale(3);
    Tween::KillAll(box);
    EXPECT_THAT(box.LocalScale(), IsAt(Vec3(3)));
    EXPECT_THAT(box.Position(), IsAt(kZero));
}

TEST_F(TweenTest, ASequenceJoinsWaitsAndLoops) {
    int openings = 0, endings = 0;
    Tween::Sequence(box)
        .Call([&] { ++openings; })
        .Then(Tween::MoveX(box, 4, 0.5f))
        .With(Tween::Scale(box, 2, 0.25f))
        .Wait(0.5f)
        .Then(Tween::Jump(box, {0, 0, 2}, 3, 1, 1))
        .Call([&] { ++endings; })
        .Looped(2);
    // A lap takes two seconds: the move until 0.5, the wait until 1 and the jump until 2. The
    // checks fall at 0.75, within the wait, and at 1.5, halfway through the jump at its height of
    // 3.
    for (int lap = 0; lap < 2; ++lap) {
        RunFor(0.75f);
        EXPECT_THAT(box.Position(), IsAt({4, 0, 0}));
        EXPECT_THAT(box.LocalScale(), IsAt(Vec3(2)));
        RunFor(0.75f);
        EXPECT_THAT(box.Position(), IsAt({2, 3, 1}));
        RunFor(0.5f);
    }
    RunFor(1);
    EXPECT_THAT(box.Position(), IsAt({0, 0, 2}));
    EXPECT_EQ(openings, 2);
    EXPECT_EQ(endings, 2);
}

TEST_F(TweenTest, DiesWithItsTargetOrWhenKilledFromACallback) {
    int value = 0;
    Object& other = Scene::Add("other");
    Tween::IntValue(box, 0, 100, 1, [&](int now) { value = now; }).Eased(Ease::Linear);
    // Kills the very sequence that is making the call, so the move after it must never begin.
    Tween::Sequence(other).Wait(0.1f).Call([&] { Tween::KillAll(other); }).Then(Tween::MoveX(other, 1, 0.1f));
    box.Destroy(0.5f);
    RunFor(1);
    EXPECT_EQ(value, 50);
    EXPECT_EQ(other.Position(), kZero);
}

}  // namespace
}  // namespace Tarvo
