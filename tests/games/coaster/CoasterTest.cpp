/*
 * Exercises the coaster from its layout data up to whole rounds. Most tests open a Session, start
 * play with a tap and then either feed touches or call the train and its carts directly, reading
 * the shared Coaster and GameManager state afterwards. Calling OnTriggerBegin, AddCart and
 * DropCart by hand lets a test choose the exact moment of an event. The last test needs no round
 * and runs the level generator in an empty scene.
 */
#include "engine/feedback/Haptics.h"
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "games/coaster/CoasterGameManager.h"
#include "games/coaster/LevelGenerator.h"
#include "games/coaster/scene/Layouts.h"
#include "support/Playtest.h"

namespace CoasterGame {
namespace {

using namespace Playtest;
using testing::HasSubstr;
using testing::ThrowsMessage;

Coaster& Train() {
    return Coaster::Instance();
}

// Builds a layout from one template in which only the racks and the first point vary. The valid
// layout is read first, which shows that the template itself is accepted, so each later rejection
// comes from the one value changed. Both ends of the rack range, 0 and 1, are allowed.
TEST(Coaster, ALayoutThatWouldBuildWithoutEndIsRejected) {
    const auto layout = [](std::string_view racks, std::string_view point) {
        const std::string track =
            fmt::format(R"({{"color": "#FF8C42", "points": [{}, [42, 7], [44, 9], [47, 14]]}})", point);
        return fmt::format(R"({{"racks": {}, "tracks": [{}, {}]}})", racks, track, track);
    };
    EXPECT_EQ(Count(ReadLayout(Json::Parse(layout("[0, 1]", "[42, 7]"), "layouts")).tracks), 2);
    for (const auto& [layoutText, why] :
         {std::pair{layout("[-1e9]", "[42, 7]"), "racks[0]: a share runs from 0 to 1"},
          {layout("[0.2]", "[42, 1e9]"), "tracks[0].points[0]: a point must lie within"}}) {
        const std::string text = layoutText;
        EXPECT_THAT([&text] { ReadLayout(Json::Parse(text, "layouts")); }, ThrowsMessage<Error>(HasSubstr(why)));
    }
}

TEST(Coaster, EveryLayoutIsWonByRollingAndCanBeLost) {
    for (int level = 1; level <= 4; ++level) {
        for (const std::uint32_t seed : {1, 2}) {
            EXPECT_THAT(Session("coaster", {.level = level, .seed = seed}).Play(Intent::Win), EndedAsMeant());
        }
        EXPECT_THAT(Session("coaster", {.level = level}).Play(Intent::Lose), EndedAsMeant());
    }

    Session idle("coaster");
    idle.Step();
    Tap(idle, Screen::Center());
    // RunUntil returns false when its time runs out, so a rider who does nothing must still be
    // short of success after 60 s.
    EXPECT_FALSE(idle.RunUntil([] { return GameManager::IsPhase(GamePhase::SUCCESS); }, 60));
}

TEST(Coaster, ADragRollsTheHeadThatWayFromWhereverAndWheneverItBegan) {
    Session game("coaster");
    game.Step();
    EXPECT_GT(Train().carts[0]->Owner().Up().y, 0.95f);
    Tap(game, Screen::Center());
    // Seven frames a round, so that the presses fall on every phase between frames and steps.
    for (int round = 0; round < 6; ++round) {
        // The press moves 150 pixels right each round, from 100 to 850, so the angle may not
        // depend on where the finger lands.
        const Vec2 start(100 + 150 * round, 300);
        InputFeed::Down(start);
        game.Step(3);
        InputFeed::Move(start + Vec2(30, 0));
        game.Step(3);
        // A drag of 30 pixels gives an angle of exactly 30 in all six rounds. If a drag added to
        // what the last one left, the second round would read 60.
        EXPECT_EQ(Train().carts[0]->angle, 30);
        InputFeed::Up();
        game.Step();
    }
    const auto screenX = [](const Object& object) { return Camera::Main().WorldToScreen(object.Position()).x; };
    // The angle alone does not tell which way the head leans. After a drag to the right, the nose
    // must appear more than 30 pixels to the right of the head on screen.
    EXPECT_GT(screenX(*Scene::Find("Nose")), screenX(Train().carts[0]->Owner()) + 30);
}

TEST(Coaster, TheCartsFollowTheHeadOverOneByOne) {
    Session game("coaster");
    game.Step();
    Tap(game, Screen::Center());
    game.Step(2);
    Spindra& other = *Scene::FindAll<Spindra>()[1];
    // The head is moved by itself and the train is then told to follow, the two halves of a switch
    // done by hand.
    Train().carts[0]->SetPath(other);
    Train().ChangePath(other);

    for (int over = 1; over <= 3; ++over) {
        // One more cart crosses per changePathDura; the extra 0.02 s carries the check past the
        // moment of change. After the first wait cart 1 is on the other track while 2 and 3 are
        // still on the old one.
        game.RunFor(Train().changePathDura + 0.02f);
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(Train().carts[i]->spindra.Get() == &other, i <= over);
    }
    game.Step(2);
    // Once over, the carts must stand at their usual spacing again. The absolute value is needed
    // because dist may carry a sign, while a distance does not.
    EXPECT_NEAR(Distance(Train().carts[2]->Owner().Position(), Train().carts[3]->Owner().Position()),
                std::abs(Train().dist), 0.05f);
}

/// Play has begun and the starting carts have joined the head.
void StartRiding(Session& game) {
    game.Step();
    Tap(game, Screen::Center());
    game.Step(2);
}

/// A track with a switch wall where the head stands, running the given way from there.
Collider& WallOfTrack(const std::string& name, Vec3 direction) {
    const Vec3 at = Train().carts[0]->Owner().Position();
    Object& track = Scene::Add(name);
    track.Add<Spindra>(BezierPath({at - direction * 5.0f, at + direction * 5.0f}));
    Object& wall = track.AddChild("Wall");
    wall.tag = "Wall";
    // Met by hand only: the head must not switch again by itself while the test runs.
    Collider& collider = wall.Add<SphereCollider>(0.1f).SetTrigger();
    collider.SetEnabled(false);
    return collider;
}

TEST(Coaster, OnlyTheUnlockedHeadSwitchesAtAWallAndKeepsRunningTheWayItFaced) {
    Session game("coaster");
    StartRiding(game);
    Cart& head = *Train().carts[0];
    Cart& behind = *Train().carts[1];
    const Ref<Spindra> first = head.spindra;
    const Vec3 forward = head.Owner().Forward();
    const Vec3 side = Cross(kUp, forward);
    // The threshold is 90 degrees, which a sampled track cannot meet exactly: a degree either side of it.
    const auto turned = [&](float degrees) { return AngleAxis(degrees, side) * forward; };

    // A cart behind the head touches a wall first and nothing may change. The head then touches a
    // wall of the track it is already on, which must neither switch it nor take the lock.
    behind.OnTriggerBegin(WallOfTrack("Ahead", forward));
    EXPECT_EQ(head.spindra, first);
    EXPECT_EQ(behind.spindra, first);
    Collider& ownWall = first->Owner().AddChild("Own").Add<SphereCollider>(0.1f);
    ownWall.SetEnabled(false);
    ownWall.Owner().tag = "Wall";
    head.OnTriggerBegin(ownWall);
    EXPECT_EQ(head.spindra, first);
    EXPECT_EQ(head.isChangingPath, 0);

    const std::tuple<const char*, Vec3, int> cases[] = {
        {"Along", forward, 1}, {"Steep", turned(89), 1}, {"Across", turned(91), -1}, {"Back", -forward, -1}};
    for (const auto& [name, direction, dir] : cases) {
        SCOPED_TRACE(name);
        // The case before leaves the lock at 1 and perhaps dir at -1. Without this reset the head
        // would ignore the next wall, or start it already running backwards.
        head.isChangingPath = 0;
        head.dir = 1;
        head.OnTriggerBegin(WallOfTrack(name, direction));
        EXPECT_EQ(head.spindra->Owner().name, name);
        // dir keeps the head's motion in the world: a track within 90 degrees of its forward is
        // ridden with 1, and one pointing further away is ridden backwards with -1.
        EXPECT_EQ(head.dir, dir);
        EXPECT_EQ(head.isChangingPath, 1);
        EXPECT_EQ(Train().spindra, head.spindra);
    }

    // Locked: a wall of another track changes nothing until the 3 s tween has written 0.
    const Ref<Spindra> last = head.spindra;
    head.OnTriggerBegin(ownWall);
    EXPECT_EQ(head.spindra, last);
    game.RunFor(3.1f);
    EXPECT_EQ(head.isChangingPath, 0);
    // The same wall that was ignored under the lock now works, because the head has left the first
    // track and this wall belongs to another one again.
    head.OnTriggerBegin(ownWall);
    EXPECT_EQ(head.spindra, first);
}

TEST(Coaster, APickupDuringTheWaveIsCountedWithoutAWaveOfItsOwnAndASwitchEndsTheWave) {
    Session game("coaster");
    StartRiding(game);
    int pulses = 0;
    Haptics::SetSink([&pulses](Haptic kind) { pulses += kind == Haptic::MediumImpact ? 1 : 0; });
    ASSERT_EQ(Count(Train().carts), 4);
    // Play begins with 4 carts, head included. With a goal of 5 the fifth cart leaves the phase at
    // GAME and the sixth brings SUCCESS.
    CoasterGameManager::Instance().goal = 5;

    Train().AddCart();
    EXPECT_TRUE(Train().doPunch);
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::GAME);
    Train().AddCart();
    EXPECT_EQ(pulses, 1);
    EXPECT_EQ(Count(Train().carts), 6);
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::SUCCESS);

    // Changing to the track the train is already on is enough to end the wave, so the next cart
    // starts a new one with its own pulse.
    Train().ChangePath(*Train().spindra);
    EXPECT_FALSE(Train().doPunch);
    Train().AddCart();
    EXPECT_EQ(pulses, 2);
    // The sink holds a reference to the local pulses, so it must be removed before that variable
    // goes out of scope.
    Haptics::SetSink(nullptr);
}

TEST(Coaster, TheLastCartLostDuringPlayLosesAndLaterDropsChangeNoPhase) {
    Session game("coaster");
    StartRiding(game);
    Cart& head = *Train().carts[0];
    while (Count(Train().carts) > 1) Train().DropCart();
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::GAME);
    Train().DropCart();
    EXPECT_TRUE(Train().carts.empty());
    // The dropped head is handed over to physics: its object still exists, but its body is no
    // longer kinematic.
    EXPECT_FALSE(head.Owner().Get<Body>()->IsKinematic());
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::FAILURE);
    Train().AddCart();
    Train().DropCart();
    EXPECT_TRUE(Train().carts.empty());
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::FAILURE);
}

using CoasterAuthoring = EngineTest;

TEST_F(CoasterAuthoring, TheGeneratorReplacesItsCopiesAndSurvivesNoSpacing) {
    auto& generator = Scene::Add("Generator").Add<LevelGenerator>();
    generator.spindra = generator.Owner().Add<Spindra>(BezierPath({kZero, kForward * 10.05f}));
    generator.prefab = Scene::AddTemplate("Thing");
    generator.holder = Scene::Add("Holder");
    // Start, spacing and the copies expected on a track 10.05 long. From 1 in steps of 4 they
    // stand at 1, 5 and 9. A spacing of 0 from 9 gives 11, as a step of 0.1 would, from 9.0 to
    // 10.0. A start past the end gives none. As the cases share one holder, a wrong count would
    // also show copies left over from the case before.
    const std::tuple<float, float, int> cases[] = {{1, 4, 3}, {9, 0, 11}, {30, 30, 0}};
    for (const auto& [start, spacing, copies] : cases) {
        generator.start = start;
        generator.spacing = spacing;
        generator.PathUpdated();
        EXPECT_EQ(generator.holder->ChildCount(), copies);
    }
}

}  // namespace
}  // namespace CoasterGame
