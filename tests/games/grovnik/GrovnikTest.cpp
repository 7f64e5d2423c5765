/*
 * Plays the digging game whole, then builds single situations around the soldier and the enemy
 * squad. Start moves the squad out of the way before the tap that begins play, Recruit adds
 * followers where the soldier stands, and Fight brings the squad up to him and waits for the
 * battle to end. Tests that fight call them in that order, since the battle is decided by what the
 * soldier has gathered before the squad arrives.
 */
#include "games/grovnik/DigGameManager.h"
#include "games/grovnik/DigSoldier.h"
#include "games/grovnik/SoldierSpawner.h"
#include "support/Playtest.h"

namespace Tarvo::Playtest {
namespace {

DigSoldier& Soldier() {
    return DigSoldier::Instance();
}

// The tests move this object about as the squad in play, although it is reached through
// enemyPrefab.
Formation& Squad() {
    return *DigGameManager::Instance().enemyPrefab->Get<Formation>();
}

/// Starts play with the squad at the far end.
void Start(Session& game) {
    game.Step();
    Squad().Owner().SetPosition({7, 0, 20});
    Tap(game, Screen::Center());
}

void BringToSoldier(Object& object, Vec3 offset = kZero) {
    object.SetPosition(Soldier().Owner().Position() + offset);
}

// The spawners are placed on the soldier himself, and three steps give him time to take the
// followers in before a test counts them.
void Recruit(Session& game, int count) {
    for (int i = 0; i < count; ++i) DigGameManager::Instance().spawnerPrefab->SpawnAt(Soldier().Owner().Position());
    game.Step(3);
}

void Fight(Session& game) {
    BringToSoldier(Squad().Owner(), {0, 0, 2.5f});
    // The soldier falls idle when the battle is over. A failed ASSERT leaves just this function,
    // so the calling test still runs its own checks.
    ASSERT_TRUE(game.RunUntil([] { return Soldier().state == State::idle; }, 10));
}

TEST(Grovnik, SearchingFirstWinsAndRushingLoses) {
    for (const std::uint32_t seed : {1, 2, 3}) {
        EXPECT_THAT(Session("grovnik", {.seed = seed}).Play(Intent::Win), EndedAsMeant());
        EXPECT_THAT(Session("grovnik", {.seed = seed}).Play(Intent::Lose), EndedAsMeant());
    }
}

TEST(Grovnik, NothingBuriedReachesASoldierWhoStandsStill) {
    Session game("grovnik");
    Start(game);
    // The squad lies in line with the soldier here, undoing the sideways offset that Start gave
    // it.
    Squad().Owner().SetPosition(WithZ(Soldier().Owner().Position(), 0));
    game.RunFor(5);
    EXPECT_EQ(Soldier().state, State::walk);
    EXPECT_EQ(Soldier().GetPower(), 1);
    EXPECT_EQ(Count(Scene::FindAll<SoldierSpawner>()), DigGameManager::Instance().goal);
}

TEST(Grovnik, MorePowerThanEnemiesWinsAndATieLoses) {
    struct Case {
        int followers;
        bool tank;
        GamePhase outcome;
        int followersLeft, enemiesLeft;
    };
    // The squad has six enemies and the soldier counts as one, so five followers make a tie at 6
    // and lose, while six make 7 and win. Each follower takes one enemy along: five leave one
    // enemy, and eight leave two followers. With the tank, one follower still loses but two are
    // enough.
    for (const Case& c : {Case{0, false, GamePhase::FAILURE, 0, 6}, Case{5, false, GamePhase::FAILURE, 0, 1},
                          Case{6, false, GamePhase::SUCCESS, 0, 0}, Case{8, false, GamePhase::SUCCESS, 2, 0},
                          Case{1, true, GamePhase::FAILURE, 0, 5}, Case{2, true, GamePhase::SUCCESS, 0, 0}}) {
        // Names the row in a failure message, as all six rows fail on the same lines.
        SCOPED_TRACE(testing::Message() << c.followers << " followers, tank " << c.tank);
        Session game("grovnik");
        Start(game);
        Recruit(game, c.followers);
        if (c.tank) BringToSoldier(*Scene::FindTagged("Item"));
        game.RunFor(1.2f);
        Fight(game);
        EXPECT_EQ(GameManager::CurrentPhase(), c.outcome);
        EXPECT_EQ(Count(Soldier().followers), c.followersLeft);
        EXPECT_EQ(Count(Squad().digEnemies), c.enemiesLeft);
    }
}

TEST(Grovnik, TouchingTheSquadAgainStartsNoSecondBattle) {
    Session game("grovnik");
    Start(game);
    Recruit(game, 12);
    // For eight seconds the squad goes in and out of reach, so contact begins again both during
    // and after the battle. One battle costs six of the twelve followers; a second would leave
    // fewer than six.
    for (int touch = 0; touch < 16; ++touch) {
        BringToSoldier(Squad().Owner(), {0, 0, 2.5f});
        game.RunFor(0.25f);
        BringToSoldier(Squad().Owner(), {0, 0, 4});
        game.RunFor(0.25f);
    }
    EXPECT_EQ(Soldier().state, State::idle);
    EXPECT_EQ(Count(Soldier().followers), 6);
}

TEST(Grovnik, FollowersTakeTheFirstFreeSlotOrElseFollowTheSoldier) {
    Session game("grovnik");
    Start(game);
    const Object& slots = *Soldier().formations.front();
    // One recruit more than there are slots, so that the last has to follow the soldier himself.
    Recruit(game, slots.ChildCount() + 1);
    game.RunFor(3);
    for (int i = 0; i < slots.ChildCount(); ++i) {
        const SoliderFollower& follower = *Soldier().followers.at(i);
        EXPECT_EQ(&*follower.target, &slots.Child(i));
        EXPECT_LT(Distance(follower.Owner().Position(), slots.Child(i).Position()), 0.8f) << "slot " << i;
    }
    EXPECT_EQ(&*Soldier().followers.back()->target, &Soldier().Owner());

    // The freed slot goes to the next recruit, though it joins at the end of the list.
    Soldier().RemoveFollower(Soldier().followers[3]);
    Recruit(game, 1);
    EXPECT_EQ(&*Soldier().followers.back()->target, &slots.Child(3));
}

TEST(Grovnik, TheSensorLightsByDistanceAndOnlyAhead) {
    Session game("grovnik");
    Start(game);
    const SensorUI& sensor = *Scene::Find<SensorUI>();
    // Gaps are measured from the edge of the squad's collider, not from its centre.
    const float radius = Squad().Owner().Get<SphereCollider>()->WorldBounds().Size().x / 2;
    // The pairs lie a tenth either side of 6, 4 and 2, where one more bar lights; at 3.9 there are
    // two. The last gap puts the squad behind the soldier, where nothing lights.
    const std::pair<float, int> gapsAndBars[] = {{6.1f, 0}, {5.9f, 1}, {4.1f, 1}, {3.9f, 2},
                                                 {2.1f, 2}, {1.9f, 3}, {-7, 0}};
    for (const auto& [gap, bars] : gapsAndBars) {
        BringToSoldier(Squad().Owner(), {0, 0, radius + gap});
        game.Step(2);
        EXPECT_EQ(sensor.state, bars) << "at " << gap;
        EXPECT_EQ(sensor.mrs[1]->material.color, sensor.colors[bars >= 2 ? 2 : 0]);
    }
}

TEST(Grovnik, SandFliesOnlyWhileTheFingerPushesIntoIt) {
    Session game("grovnik");
    Start(game);
    InputFeed::Down({540, 500});
    game.Step(2);
    EXPECT_FALSE(Soldier().psSand->IsActive()) << "in the clearing";
    InputFeed::Move({540, 800});
    game.RunFor(1);
    EXPECT_TRUE(Soldier().psSand->IsActive());
    EXPECT_TRUE(Soldier().Owner().Get<AudioSource>()->IsEnabled());
    InputFeed::Up();
    game.Step();
    EXPECT_FALSE(Soldier().psSand->IsActive());
    EXPECT_FALSE(Soldier().Owner().Get<AudioSource>()->IsEnabled());
}

TEST(Grovnik, MergedBodiesTakeOverAndFight) {
    Session game("grovnik");
    Start(game);
    Recruit(game, 7);
    PressKey(game, Key::T);
    // This recruit joins after the merge, so the loop below also proves that newcomers get the
    // merged body.
    Recruit(game, 1);
    game.RunFor(1.5f);
    EXPECT_TRUE(Soldier().shootAgent->Owner().IsWithin(*Soldier().transforms[DigSoldier::kMergedBody]));
    for (const auto& follower : Soldier().followers) EXPECT_EQ(&follower->animator->Owner(), &*follower->transforms[1]);
    Fight(game);
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::SUCCESS);
}

}  // namespace
}  // namespace Tarvo::Playtest
