/*
 * Checks four small gameplay helpers in a bare engine scene: the test sets up objects or input,
 * lets Frames() run the engine where a helper needs it, then reads the result.
 */
#include "engine/render/Camera.h"
#include "gameplay/utilities/AnimationControllerProxy.h"
#include "gameplay/utilities/FaceCamara.h"
#include "gameplay/utilities/Tools.h"
#include "gameplay/utilities/TouchUtility.h"
#include "support/EngineTest.h"

namespace Tarvo {
namespace {

using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, ThePerpendicularIsLevelAndOfUnitLengthEvenAlongZ) {
    // (-3, 0, 4) gives (0.8, 0, 0.6), since -3 * 0.8 + 4 * 0.6 = 0. The side matters too: right
    // maps to back but forward maps to left, which no single quarter turn would give.
    const std::pair<Vec3, Vec3> cases[] = {
        {kRight, kBack}, {{1, 5, 1}, Normalized(Vec3(-1, 0, 1))}, {{-3, 0, 4}, {0.8f, 0, 0.6f}}, {{0, 0, 2}, kLeft}};
    for (const auto& [dir, expected] : cases) EXPECT_THAT(Tools::GetVerticalDir(dir), IsAt(expected));
}

TEST_F(UtilitiesTest, ABillboardTakesTheCamerasTurnWhereverItStands) {
    Camera::Main().Owner().SetAngles({30, 40, 10});
    Object& sign = Scene::Add("Sign", {9, 0, 0}).Add<FaceCamara>().Owner();
    Frames();
    EXPECT_THAT(sign.Angles(), IsAt({30, 40, 10}));
}

TEST_F(UtilitiesTest, TheProxyReportsTheLengthOfTheStateThatWasPlaying) {
    Object& actor = Scene::Add("Actor");
    actor.Add<Animator>(StateMachine("Idle", Clip::Still()).State("Bow", Clip::Still().Lasting(3)).Build());
    auto& proxy = actor.Add<AnimationControllerProxy>();
    // The length returned belongs to the state being left, not the one asked for: 1 for Idle here,
    // then 3 for Bow.
    EXPECT_FLOAT_EQ(proxy.Play("Bow"), 1);
    Frames();
    EXPECT_FLOAT_EQ(proxy.Play("Idle"), 3);
}

TEST_F(UtilitiesTest, AskingForATouchThatIsNotThereIsAnError) {
    InputFeed::Down({10, 20});
    Frames();
    EXPECT_EQ(TouchUtility::GetTouch(0).position, Vec2(10, 20));
    EXPECT_THROW(TouchUtility::GetTouch(1), Error);
}

}  // namespace
}  // namespace Tarvo
