/*
 * Checks the camera's conversions between world and screen, and how rigs steer the main camera. A
 * test places rigs and targets in the scene, runs frames, then reads the pose of the object that
 * owns the main camera. Expected positions are worked out by hand from blend times, offsets and
 * damping, so they hold only at the frame times the fixture uses.
 */
#include "engine/render/Camera.h"

#include "engine/core/Screen.h"
#include "engine/render/CameraRig.h"
#include "engine/tweens/Tween.h"
#include "support/EngineTest.h"

namespace Tarvo {
namespace {

using CameraTest = EngineTest;

CameraRig& AddRig(Vec3 position = kZero) {
    return Scene::Add("Rig", position).Add<CameraRig>();
}

Vec3 Eye() {
    return Camera::Main().Owner().Position();
}

TEST_F(CameraTest, RightIsRightAndUpIsUp) {
    Camera& camera = Camera::Main();
    // At 90 degrees half the screen's height, 960, spans as many units as the depth. At depth 4 a
    // point 1 right and 2 up is therefore 240 and 480 pixels off centre.
    camera.fieldOfView = 90;
    EXPECT_THAT(camera.WorldToScreen({1, 2, 4}), IsAt({540 + 240, 960 + 480, 4}, 0.01f));
    EXPECT_LT(camera.WorldToScreen({0, 0, -3}).z, 0);
}

TEST_F(CameraTest, ConversionsAgreeWithEachOtherAndWithTheProjection) {
    Camera& camera = Camera::Main();
    camera.Owner().SetPose({3, 8, -5}, Euler(35, -20, 10));
    const Vec3 point(1, 0.5f, 4);
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 screen = camera.WorldToScreen(point);
        EXPECT_THAT(camera.ScreenToWorld(screen), IsAt(point));

        const Ray ray = camera.ScreenRay(Vec2(screen));
        EXPECT_THAT(ray.At(Distance(ray.origin, point)), IsAt(point));

        // Dividing by w gives -1 to 1 on both axes. Adding 1 and scaling by the centre turns that
        // into pixels, 0 to 1080 and 0 to 1920.
        const Vec4 clip = camera.CurrentView().viewProjection * Vec4(point, 1);
        EXPECT_LT(Distance((Vec2(clip) / clip.w + 1.0f) * Screen::Center(), Vec2(screen)), 0.05f);
    }
}

TEST_F(CameraTest, ANarrowScreenLosesNothingAtTheSides) {
    const Vec3 edge = Camera::Main().ScreenToWorld({1080, 960, 10});
    // This shape is narrower in proportion, 0.43 against 0.56, yet the point at the right edge
    // must stay there.
    Screen::SetShape(900, 2100);
    EXPECT_NEAR(Camera::Main().WorldToScreen(edge).x, 1080, 0.05f);
}

TEST_F(CameraTest, EverySceneStartsAtItsRigWithoutAGlide) {
    struct Starter : Component {
        // Recorded in OnStart, so the camera has to be in place before components start, not
        // merely by the end of the frame.
        void OnStart() override { seenFrom = Eye(); }
        Vec3 seenFrom;
    };
    const auto build = [] {
        Scene::Add("Starter").Add<Starter>();
        AddRig({9, 9, 9});
        CameraRig& rig = AddRig();
        // The load count is 1 in the first scene and 2 after the reload, which puts the hero at 10
        // and then 20. A camera left behind at the old place would show.
        rig.follow = Scene::Add("Hero", {Scene::LoadCount() * 10, 0, 0});
        rig.offset = {0, 5, -5};
        rig.damping = kOne;
    };
    engine.Start({build});
    for (const float x : {10.0f, 20.0f}) {
        Frames();
        EXPECT_THAT(Scene::Find<Starter>()->seenFrom, IsAt({x, 5, -5}));
        EXPECT_THAT(Eye(), IsAt({x, 5, -5}));
        Scene::Reload();
        Frames();
    }
}

TEST_F(CameraTest, ACameraAddedByTheSceneIsTheMainOneAtOnce) {
    engine.Start({[] {
        Camera& own = Scene::Add("Own").Add<Camera>();
        EXPECT_EQ(&Camera::Main(), &own);
    }});
}

TEST_F(CameraTest, GlidesToTheRigEnabledLastAndBackWithoutAJump) {
    AddRig();
    Frames();
    CameraRig& second = AddRig({10, 0, 0});
    second.fieldOfView = 40;
    second.blendSeconds = 2;
    RunFor(0.5f);
    // A quarter of the way through two seconds an even glide would have reached 2.5. Half-way
    // through, easing is back at the midpoint, 5.
    EXPECT_LT(Eye().x, 2) << "it eases in";
    RunFor(0.5f);
    EXPECT_THAT(Eye(), IsAt({5, 0, 0}));
    EXPECT_NEAR(Camera::Main().fieldOfView, 50, 0.01f);

    second.Owner().Destroy();
    // The rig is gone only at the end of the first frame, so the second is the first one steered
    // back.
    Frames(2);
    EXPECT_NEAR(Eye().x, 5, 0.2f);
    RunFor(1);
    EXPECT_THAT(Eye(), IsAt(kZero));
}

TEST_F(CameraTest, TheHorizonStaysLevelInAGlide) {
    AddRig().Owner().SetAngles({60, 0, 0});
    Frames();
    AddRig().Owner().SetAngles({10, 150, 0});
    RunFor(0.5f);
    // Roll is masked out here, since Right lying level already proves there is none. Pitch and yaw
    // are half-way: 60 to 10 gives 35, 0 to 150 gives 75.
    EXPECT_THAT(Camera::Main().Owner().Angles() * Vec3(1, 1, 0), IsAt({35, 75, 0}, 0.1f));
    EXPECT_NEAR(Camera::Main().Owner().Right().y, 0, 1e-3f);
}

TEST_F(CameraTest, FollowsWithLagAndLocksAndStaysWhenTheTargetIsGone) {
    Object& hero = Scene::Add("Hero");
    CameraRig& rig = AddRig({0, 4, -6}).FollowFromHere(hero);
    rig.damping.z = 0.5f;
    rig.locked.y = true;
    Frames();
    hero.SetPosition({2, 3, 10});
    RunFor(0.5f);
    // X has no damping and arrives at once, and y is locked at 4. Z heads for 4 from -6, and after
    // one damping time 1/e of those 10 units is still to go.
    EXPECT_THAT(Eye(), IsAt({2, 4, 4 - 10 / std::numbers::e}, 0.01f));

    hero.Destroy();
    Frames();
    const Vec3 last = Eye();
    RunFor(1);
    EXPECT_THAT(Eye(), IsAt(last));
}

TEST_F(CameraTest, SwingsRoundWithItsTargetAndAims) {
    Object& car = Scene::Add("Car").SetAngles({30, 90, 0});
    CameraRig& rig = AddRig();
    rig.follow = rig.lookAt = car;
    rig.offset = {0, 2, -5};
    rig.lookOffset = {0, 2, 0};
    rig.followFrame = FollowFrame::Heading;
    Frames();
    // Heading takes the car's yaw of 90 but not its pitch of 30, so five units behind it is x -5.
    // Both offsets are 2 high, which makes the view level.
    EXPECT_THAT(Eye(), IsAt({-5, 2, 0}));
    EXPECT_THAT(Camera::Main().Owner().Forward(), IsAt(kRight));
}

TEST_F(CameraTest, APunchShowsOnAFollowingRigAndEndsAtRest) {
    Object& hero = Scene::Add("Hero");
    CameraRig& rig = AddRig({0, 0, -6}).FollowFromHere(hero);
    rig.lookAt = hero;
    Frames();
    Tween::PunchPosition(rig.Owner(), kUp, 0.5f);
    Tween::PunchRotation(rig.Owner(), {0, 0, 10}, 0.5f);
    float highest = 0, mostRoll = 0;
    // Forty frames last 0.67 seconds, longer than both punches, so the final checks see the rig at
    // rest.
    for (int i = 0; i < 40; ++i) {
        hero.Move(kRight);
        Frames();
        highest = std::max(highest, Eye().y);
        mostRoll = std::max(mostRoll, Angle(Camera::Main().Owner().Up(), kUp));
    }
    EXPECT_GT(highest, 0.5f);
    EXPECT_GT(mostRoll, 5);
    EXPECT_THAT(Eye(), IsAt({40, 0, -6}));
    EXPECT_THAT(Camera::Main().Owner().Up(), IsAt(kUp));
}

}  // namespace
}  // namespace Tarvo
