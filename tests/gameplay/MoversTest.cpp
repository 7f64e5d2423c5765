/*
 * Drives the player movers with a simulated finger and compares positions, velocities and animator
 * values. The fixture supplies a player with a body free of gravity and an animator, and each test
 * adds the mover it needs. A gesture is a press at a fixed point, drags given as offsets from that
 * point, and a release. Each step runs a frame, so the mover has seen it before the next one
 * comes.
 */
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/ui/Widgets.h"
#include "gameplay/movers/SlideMove.h"
#include "gameplay/movers/SlideMoveH.h"
#include "gameplay/movers/SlideMoveSimple.h"
#include "gameplay/movers/SlideMoveTopDown.h"
#include "support/PhysicsTest.h"

namespace Tarvo {
namespace {

constexpr Vec2 kTouch{500, 800};

class MoversTest : public PhysicsTest {
protected:
    void Press() {
        InputFeed::Down(kTouch);
        Frames();
    }
    // The offset is measured from the first touch, not from the last drag, so successive calls do
    // not add up.
    void DragTo(Vec2 offset) {
        InputFeed::Move(kTouch + offset);
        Frames();
    }
    void Release() {
        InputFeed::Up();
        Frames();
    }

    SlideMoveTopDown& AddWalker(bool useNavMesh) {
        auto& walker = player.Add<SlideMoveTopDown>();
        walker.useNavMesh = useNavMesh;
        walker.animator = animator;
        return walker;
    }

    // Must stay above the body and the animator, which are added to it as the members are
    // initialised in order.
    Object& player = Scene::Add("Player");
    Body& body = player.Add<Body>().SetGravity(false);
    Animator& animator = player.Add<Animator>();
};

TEST_F(MoversTest, SlideMoveKeepsItsOffsetFromTheFingerWithinItsRange) {
    player.SetPosition({1, 2, 3});
    auto& mover = player.Add<SlideMove>();
    mover.moveRange = 5;
    mover.animator = animator;
    Press();
    // A pixel moves the player 0.1 units from its start at x = 1: 20 pixels give 3, 300 would give
    // 31 but stop at the range of 5, and -30 give -2. The upward 50 pixels change nothing, and
    // "move" is the sign of the last step.
    const std::array<float, 3> cases[] = {{20, 3, 1}, {300, 5, 1}, {-30, -2, -1}};
    for (const auto& [pixels, x, move] : cases) {
        DragTo({pixels, 50});
        EXPECT_THAT(player.Position(), IsAt({x, 2, 3}));
        EXPECT_EQ(animator.GetFloat("move"), move);
    }
    Release();
    EXPECT_EQ(animator.GetFloat("move"), 0);
}

TEST_F(MoversTest, MoversEnabledUnderAFingerDoNotLeap) {
    // The finger is down before the movers exist, so they never see a press and must not take its
    // position for a drag.
    Press();
    player.Add<SlideMove>().moveRange = 5;
    AddWalker(false);
    Frames(3);
    EXPECT_THAT(player.Position(), IsAt(kZero));
}

TEST_F(MoversTest, SlideMoveSimpleRunsOnlyWhileHeld) {
    auto& mover = player.Add<SlideMoveSimple>();
    Frames(5);
    Press();
    DragTo({100, 0});
    // With the frame inside DragTo this makes 60, one second at 4 units per second. The sideways
    // 100 pixels give 1 unit.
    Frames(59);
    EXPECT_THAT(player.Position(), IsAt({1, 0, 4}));
    mover.flipX = true;
    // The finger goes 470 pixels further, which flipped would lead from 1 to -3.7, but x stops at
    // -3.5. Only the frame of this drag adds to z; the release and the 30 frames after it do not.
    DragTo({570, 0});
    Release();
    Frames(30);
    EXPECT_THAT(player.Position(), IsAt({-3.5f, 0, 4 + 4.0f / 60}));
}

TEST_F(MoversTest, SlideMoveHDashesWithinItsBoundsAndCoastsOn) {
    player.Add<SlideMoveH>().animator = animator;
    Press();
    DragTo({5, 0});
    EXPECT_FLOAT_EQ(player.Position().x, 2.5f);
    EXPECT_TRUE(animator.GetBool("Walk"));
    Release();
    EXPECT_THAT(body.Velocity(), IsAt({0, 0, 4}));
    EXPECT_FALSE(animator.GetBool("Walk"));
}

TEST_F(MoversTest, TheWalkerFollowsTheDragAndIgnoresAReleaseOverAButton) {
    AddWalker(false);
    Ui::AddButton(Scene::Add("Hud"), "Pause", kTouch + Vec2(0, 600), {200, 200}, kWhite);
    Press();
    DragTo({150, 200});
    // The drag is 250 pixels long, so its direction is (0.6, 0.8), walked at a speed of 2.
    EXPECT_THAT(body.Velocity(), IsAt({1.2f, 0, 1.6f}));
    EXPECT_THAT(player.Forward(), IsAt({0.6f, 0, 0.8f}));
    // The finger is now over the button. Neither this drag nor the release there may alter the
    // velocity, so the walker keeps going.
    DragTo({0, 600});
    Release();
    EXPECT_THAT(body.Velocity(), IsAt({1.2f, 0, 1.6f}));
    Press();
    DragTo({1, 0});
    EXPECT_TRUE(animator.GetBool("walk"));
    EXPECT_FLOAT_EQ(animator.speed, 0.5f);
    Release();
    EXPECT_THAT(body.Velocity(), IsAt(kZero));
    EXPECT_FALSE(animator.GetBool("walk"));
    EXPECT_FLOAT_EQ(animator.speed, 1);
}

TEST_F(MoversTest, TheWalkerStopsAtALedge) {
    Block({0, -0.5f, 0}, {4, 1, 4}).SetLayer(8);
    AddWalker(false).groudLayer = Physics::LayerBits(8);
    Press();
    // The block ends at z = 2, and the walker has to halt a quarter unit before it, although at a
    // speed of 2 it would get to 4.
    DragTo({0, 500});
    RunFor(2);
    EXPECT_THAT(player.Position(), IsAt({0, 0, 1.75f}, 0.06f));
}

TEST_F(MoversTest, TheWalkerOnANavigationMeshStopsAtAWall) {
    Block({0, -0.5f, 0}, {20, 1, 20});
    Block({0, 1, 6}, {20, 2, 1});
    // The floor and the wall have to be in place before the mesh is baked, and the mesh before the
    // agent is added.
    Navigation::Bake();
    body.SetKinematic();
    player.Add<NavigationAgent>();
    AddWalker(true);
    Press();
    DragTo({0, 700});
    RunFor(1);
    EXPECT_NEAR(player.Position().z, 4, 0.15f);
    RunFor(1);
    // The wall's near face is at 5.5, so the walker ends about half a unit short of it.
    EXPECT_NEAR(player.Position().z, 5, 0.3f);
}

}  // namespace
}  // namespace Tarvo
