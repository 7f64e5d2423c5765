/*
 * Drives a box with a lid through small state machines and reads the result from the lid's height.
 * Clips give offsets from the rest pose, so most checks compare the lift with a key's height. Time
 * moves either by advancing the animator directly or by running whole frames, which also covers
 * fades, events and pausing.
 */
#include "engine/animation/Animator.h"

#include "support/EngineTest.h"

namespace Tarvo {
namespace {

Posture Lifted(float height) {
    return {{"Lid", kZero, kUp * height}};
}

Clip Rise() {
    return Clip::Once({{0, Lifted(0)}, {0.5f, Lifted(2)}});
}

struct Ear : Component, ClipListener {
    void OnClipEvent(std::string_view name) override { heard += name; }
    std::string heard;
};

class AnimatorTest : public EngineTest {
protected:
    Animator& Animate(const StateMachine& machine) { return box.Add<Animator>(machine.Build()); }
    // The lid rests at height 1, so taking that off leaves the clip's own offset: Lifted(2) puts
    // the lid at 3 and reads as 2.
    float Lift() const { return lid.LocalPosition().y - 1; }

    // Must be declared before the lid, since members are initialised in this order and the lid is
    // added to the box.
    Object& box = Scene::Add("Box");
    Object& lid = box.AddChild("Lid", kUp);
};

TEST_F(AnimatorTest, CurvesMeetTheirKeysWithoutOvershootAndLeaveOtherChannelsAlone) {
    Animator& animator = Animate({"Bob", Clip::Loop(1, {{0, Lifted(0)}, {0.1f, Lifted(3)}, {0.6f, Lifted(3)}})});
    lid.SetLocalScale(2);
    animator.Advance(0.1f);
    // Changed while the clip runs. The clip has no key for scale, so the 5 must survive 200 more
    // steps.
    lid.SetLocalScale(5);
    for (int i = 1; i <= 200; ++i) {
        animator.Advance(0.01f);
        EXPECT_THAT(Lift(), testing::AllOf(testing::Ge(-1e-4f), testing::Le(3.0001f)));
        // The loop starts 0.1 s into the lap, so steps 0 to 50 of each hundred lie between the two
        // equal keys at 0.1 and 0.6, where the curve must stay flat.
        if (i % 100 <= 50) {
            EXPECT_NEAR(Lift(), 3, 1e-3f);
        }
    }
    EXPECT_THAT(lid.LocalScale(), IsAt(Vec3(5)));
    // Two keys at the same time are refused.
    EXPECT_THROW(Clip::Once({{0, {}}, {0, {}}}), Error);
}

TEST_F(AnimatorTest, AStrideMirrorsItsFirstHalf) {
    Object& left = box.AddChild("WingL");
    // Half a lap on, the left wing takes the right wing's first pose mirrored across x: the angles
    // 20 and 30 turn into 340 and 330, and the position's x changes sign.
    Animate({"Flap", Clip::Stride(1, {{0, {{"WingR", {10, 20, 30}, {1, 2, 0}}}}})}).Advance(0.5f);
    EXPECT_THAT(left.LocalAngles(), IsAt({10, 340, 330}, 0.01f));
    EXPECT_THAT(left.LocalPosition(), IsAt({-1, 2, 0}));
}

TEST_F(AnimatorTest, ParametersSteerTheCommonPatterns) {
    Animator& animator = Animate(StateMachine("Idle", Clip::Still())
                                     .While("Walk", Rise())
                                     .While(When::Above("pace", 2), "Run", Rise())
                                     .Once("Hurt", Rise())
                                     .Hold("Die", Rise())
                                     .GoFromAny("Idle", {.when = {When::Equals("lives", 3)}}));
    const struct {
        const char* parameter;
        float value, wait;
        // The rows build on each other, as a parameter keeps its value until a later row changes
        // it. Walk stays at 1 from the second row to the sixth, so Run must win over it at pace 3
        // and give way at pace 2, which is not above 2. Hurt ends by itself after its 0.5 s, but
        // cannot interrupt Die, which only the lives rule leaves.
        const char* state;
    } steps[] = {{"nonsense", 1, 0.1f, "Idle"}, {"Walk", 1, 0.1f, "Walk"}, {"pace", 3, 0.1f, "Run"},
                 {"pace", 2, 0.1f, "Walk"},     {"Hurt", 1, 0.4f, "Hurt"}, {"Walk", 0, 0.2f, "Idle"},
                 {"Die", 1, 2, "Die"},          {"Hurt", 1, 0.1f, "Die"},  {"lives", 3, 0.1f, "Idle"}};
    for (const auto& step : steps) {
        animator.SetFloat(step.parameter, step.value);
        RunFor(step.wait);
        EXPECT_EQ(animator.StateName(), step.state) << "after " << step.parameter;
    }
}

TEST_F(AnimatorTest, AnInterruptedFadeNeverPops) {
    Animator& animator = Animate(StateMachine("Shut", Clip::Still()).While("open", Clip::Still(Lifted(1)), 0.5f));
    Frames();
    for (int frame = 0; frame < 90; ++frame) {
        // The fade takes 30 frames at 60 a second. Closing at frame 15 and opening again at 26
        // both fall inside a fade, so each new one has to start from the blended pose.
        animator.SetBool("open", frame < 15 || frame > 25);
        const float before = Lift();
        Frames();
        // An even fade moves 1/30, or about 0.033, a frame. The limit leaves room for easing but
        // not for a jump.
        EXPECT_NEAR(Lift(), before, 0.06f);
    }
    EXPECT_FLOAT_EQ(Lift(), 1);
}

TEST_F(AnimatorTest, PlayHoldsAPoseAtSpeedZeroAndIsReportedFromTheNextPass) {
    Animator& animator = Animate(StateMachine("Idle", Clip::Still()).State("Rise", Rise()));
    animator.speed = 0;
    animator.Play("Rise", 0.5f);
    // Still the length of Idle, because Play takes effect at the next pass.
    EXPECT_EQ(animator.StateLength(), 1);
    Frames(20);
    EXPECT_EQ(animator.StateLength(), 0.5f);
    // The 0.5 given to Play is a share of the clip, not seconds: halfway through Rise the lid is
    // at 1 of 2, whereas 0.5 s would be its end.
    EXPECT_NEAR(Lift(), 1, 1e-4f);
}

TEST_F(AnimatorTest, DisablingPausesButCopiesAndPooledThingsStartAfresh) {
    Animator& animator = Animate(StateMachine("Idle", Clip::Still()).Hold("Die", Rise()));
    animator.SetTrigger("Die");
    RunFor(0.25f);
    const float paused = Lift();
    // Copied with the lid in mid-air, yet a second later the copy's lid lies at rest: neither the
    // state nor the lifted pose is carried over.
    Object& copy = box.Spawn();
    animator.SetEnabled(false);
    RunFor(1);
    EXPECT_EQ(Lift(), paused);
    EXPECT_THAT(copy.Child(0).LocalPosition(), IsAt(kUp));

    animator.SetEnabled(true);
    RunFor(1);
    EXPECT_FLOAT_EQ(Lift(), 2);
    // Unlike disabling the animator, deactivating the object resets it to its first state.
    box.SetActive(false);
    box.SetActive(true);
    Frames();
    EXPECT_FLOAT_EQ(Lift(), 0);
}

TEST_F(AnimatorTest, EventsComeOncePerLapEvenWhileGameTimeStands) {
    Ear& ear = box.Add<Ear>();
    Animate({"Tick", Clip::Still().WithEvent(0, "a").WithEvent(0.5f, "b")}).realTime = true;
    Time::SetScale(0);
    RunFor(2.2f);
    // A still clip lasts 1 s, so 2.2 s hold a at 0, 1 and 2 and b at 0.5 and 1.5.
    EXPECT_EQ(ear.heard, "ababa");
}

TEST_F(AnimatorTest, AnOverlayTakesOnlyItsOwnBonesAndGivesThemBack) {
    Object& base = box.AddChild("Base");
    // Idle moves both children, the overlay only the lid. The base must therefore stay put while
    // the lid is borrowed, and the lid must return to -1 once the overlay's 1 s is over.
    const Clip both = Clip::Still(Lifted(-1).With({{"Base", kZero, kRight}}));
    Animate(StateMachine("Idle", both).Overlay("Peek", Clip::Still(Lifted(2)))).SetTrigger("Peek");
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(Lift(), 2);
    EXPECT_THAT(base.LocalPosition(), IsAt(kRight));
    RunFor(1);
    EXPECT_FLOAT_EQ(Lift(), -1);
}

}  // namespace
}  // namespace Tarvo
