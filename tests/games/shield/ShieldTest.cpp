/*
 * Plays the shield game in simulated sessions and checks hit points, energy, score, coins and
 * phase on the live scene objects. Player and Thrower look their objects up on every call, so a
 * session has to be open and stepped before they are used. Start moves straight to the playing
 * phase, StartAlone also removes the archers, and Warp and ShootFrom then stage a single
 * situation. Order matters within a test, since energy, hits and the shield's whereabouts carry
 * over from one step to the next. The last test needs no session and only feeds layouts to the
 * reader.
 */
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavigationAgent.h"
#include "framework/GoPool.h"
#include "games/shield/ArchersTroop.h"
#include "games/shield/Arrow.h"
#include "games/shield/ShieldPlayer.h"
#include "games/shield/ShieldPools.h"
#include "games/shield/scene/Knight.h"
#include "games/shield/scene/Layouts.h"
#include "support/Playtest.h"

namespace Tarvo::Playtest {
namespace {

constexpr int kTroopLevel = 2;

ShieldPlayer& Player() {
    return ShieldPlayer::Instance();
}

ThrowController& Thrower() {
    return *Scene::Find<ThrowController>();
}

// Runs from the thrower to the shield in world space, so its length is how far out the shield is.
Vec3 ToShield() {
    return Player().shield->Position() - Thrower().Owner().Position();
}

/// Without the release of a tap, which would throw.
void Start(Session& game) {
    game.Step(3);
    GameManager::ChangePhase(GamePhase::GAME);
    game.Step();
}

// With the archers gone, the arrows in the scene are those the test shoots itself, which makes
// exact counts of energy, hit points and arrows possible.
void StartAlone(Session& game) {
    Start(game);
    for (const Ref<Object>& archer : Scene::FindAllTagged("Enemy")) archer->Destroy();
    game.Step();
}

void Warp(Vec3 to) {
    // A failed ASSERT returns from this helper only; the test is marked as failed but its body
    // runs on.
    ASSERT_TRUE(Player().Owner().Get<NavigationAgent>()->Warp(to));
}

// The side is a unit direction from the player to the archer's place: the arrow starts 3 units out
// at flight height and faces back along it. With kBack it starts behind the player and flies
// forward. The 0.6 seconds let it arrive before the next one is shot.
void ShootFrom(Session& game, Vec3 side) {
    Object& arrow = GoPool::Instance().GetGO(ShieldPools::kArrow, false);
    arrow.SetPose(Player().Owner().Position() + side * 3.0f + kUp * ShieldGame::kFlightHeight, LookRotation(-side));
    arrow.Get<Arrow>()->Shoot();
    game.RunFor(0.6f);
}

TEST(Shield, EveryLayoutCanBeWonAndLost) {
    // The bound starts at 1 so that the first level runs, and becomes the real number of layouts
    // at the end of that round, while a session is open. With 5 layouts the loop then goes on to
    // level 5.
    for (int level = 1, layouts = 1; level <= layouts; ++level) {
        for (const std::uint32_t seed : {1, 2}) {
            EXPECT_THAT(Session("shield", {.level = level, .seed = seed}).Play(Intent::Win), EndedAsMeant());
        }
        Session game("shield", {.level = level});
        EXPECT_THAT(game.Play(Intent::Lose), EndedAsMeant());
        layouts = Count(ShieldGame::LoadLayouts());
    }
}

TEST(Shield, StandingStillWinsNothingAndTheKillsArePaidOut) {
    Session game("shield");
    game.Step(3);
    Tap(game, Screen::Center());
    EXPECT_FALSE(Thrower().hasWeapon) << "the tap that starts play throws as well";
    game.RunFor(20);
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::GAME);

    game.PlayToResult(Intent::Win);
    EXPECT_GT(GameManager::currentCoin(), 3);
    EXPECT_EQ(GameManager::currentCoin(), GameManager::HighScore());
    // The score has been emptied by the payout, so the coins have to be read from the coin
    // counters.
    EXPECT_EQ(GameManager::Score(), 0);
    EXPECT_GT(GameManager::Coins(), 3) << "the coins on the way";
}

TEST(Shield, ArrowsFromAheadChargeOnceEachAndTenFromBehindKill) {
    Session game("shield");
    StartAlone(game);
    // Directions 40 degrees to either side still count as ahead: each arrow gives 1 energy and
    // costs no hit point.
    for (const float yaw : {0.0f, -40.0f, 40.0f}) ShootFrom(game, Euler(0, yaw, 0) * kForward);
    EXPECT_EQ(Player().Energy(), 3);
    EXPECT_EQ(Player().hp, 10);
    game.RunFor(1);
    // Spent arrows stay in the scene for a while and come to rest on the ground.
    EXPECT_EQ(Scene::FindAll<Arrow>().size(), 3U);
    for (const Ref<Arrow>& arrow : Scene::FindAll<Arrow>()) EXPECT_NEAR(arrow->Owner().Position().y, 0, 0.3f);

    // Each hit from behind costs 1 of the 10 hit points. Nine leave 1, which the bar shows as 1 /
    // 10 = 0.1, and the tenth ends the game.
    for (int i = 0; i < 9; ++i) ShootFrom(game, kBack);
    EXPECT_FLOAT_EQ(Player().hpBar->value, 0.1f);
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::GAME);
    ShootFrom(game, kBack);
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::FAILURE);
    game.RunFor(1.5f);
    EXPECT_NEAR(Player().shield->Position().y, 0.2f, 0.5f) << "the shield drops";
}

TEST(Shield, EnergyDecidesBetweenAStraightThrowAndAnOrbit) {
    Session game("shield");
    StartAlone(game);
    // An energy of 10 is enough for an orbit, which uses it up at the tap and carries the shield
    // round at maxDist.
    Player().SetEnergy(10);
    Tap(game, Screen::Center());
    EXPECT_EQ(Player().Energy(), 0);
    game.RunFor(1.5f);
    EXPECT_NEAR(Length(ToShield()), Thrower().maxDist, 0.3f);
    Player().OnDie();
    EXPECT_EQ(Player().hp, 10);
    Player().SetEnergy(20);
    EXPECT_EQ(Player().Energy(), 0) << "with the shield out, a full charge is lost";
    ASSERT_TRUE(game.RunUntil([] { return Thrower().hasWeapon; }, 1.6f));
    EXPECT_FALSE(Thrower().invisible);

    // One below the 10 needed for an orbit, so the tap throws straight: the shield is 6 units from
    // the throw point a second later and the energy stays at 9.
    Player().SetEnergy(9);
    Tap(game, Screen::Center());
    game.RunFor(0.2f);
    EXPECT_EQ(Player().shield->LocalPosition(), kZero) << "the last orbit does not go on in the wind-up";
    game.RunFor(0.8f);
    EXPECT_NEAR(Distance(Player().shield->Position(), Thrower().throwPoint->Position()), 6, 0.01f);
    EXPECT_EQ(Player().Energy(), 9);
    ASSERT_TRUE(game.RunUntil([] { return Thrower().hasWeapon; }, 1.2f));

    // The same charge that was lost while the shield was out takes effect now that it is back in
    // hand.
    Player().SetEnergy(20);
    EXPECT_TRUE(Thrower().invisible);
}

TEST(Shield, AnOrbitClearsATroopWhoseVolleysThenSkipTheFallen) {
    Session game("shield", {.level = kTroopLevel});
    Start(game);
    const Ref<ArchersTroop> troop = Scene::Find<ArchersTroop>();
    ASSERT_EQ(troop->archerEnemies.size(), 10U);
    // From the middle of the troop the orbiting shield can reach all ten archers. A full charge of
    // 20 needs no tap to set it off.
    Warp(troop->Owner().Position());
    Player().SetEnergy(20);
    game.RunFor(8);
    // A Ref tests false once its object is gone, so the troop's list can still be walked after its
    // archers have fallen.
    for (const Ref<ArcherEnemy>& archer : troop->archerEnemies) EXPECT_FALSE(archer);
    EXPECT_EQ(GameManager::Score(), 10);
}

TEST(Shield, ABlastKillsAllAroundInSlowMotionAndSkipsThoseWhoHaveGone) {
    Session game("shield");
    Start(game);
    const Ref<Object> barrel = Scene::FindTagged("ExplosiveBarrel");
    // Standing 4 units behind the barrel puts it straight ahead, in the way of the throw.
    Warp(barrel->Position() + kBack * 4.0f);
    Tap(game, Screen::Center());
    ASSERT_TRUE(game.RunUntil([&] { return !barrel; }, 1));
    // The first two stand by the castle, the next four round the barrel.
    Scene::FindAllTagged("Enemy")[2]->Destroy();
    game.RunFor(1.8f);
    // Index 2 is the first of the four by the barrel. It was destroyed after the barrel had gone,
    // so the blast counts 4 - 1 = 3 kills.
    EXPECT_EQ(GameManager::Score(), 3);
    EXPECT_EQ(Time::Scale(), 0.2f);

    PressKey(game, Key::R);
    EXPECT_EQ(Time::Scale(), 1) << "slow motion ends with its scene";
}

TEST(Shield, ArrowsThatMissGoBackToThePool) {
    Session game("shield", {.level = kTroopLevel});
    Start(game);
    // Nothing stops the arrows, so all of them miss.
    Player().Owner().tag = Player().shield->tag = "Untagged";
    Player().shield->SetActive(false);
    // The first 25 seconds let the scene create as many arrows as the volleys need at once. After
    // that the number of objects may grow by 3 at most; arrows that did not return to the pool
    // would push it up with every volley.
    game.RunFor(25);
    const int objects = Scene::ObjectCount();
    game.RunFor(30);
    EXPECT_GE(Count(Scene::FindAll<Arrow>()), 10);
    EXPECT_LE(Scene::ObjectCount(), objects + 3);
}

TEST(Shield, AnArcherInRangeShootsEvenIfThePlayerHasLeft) {
    Session game("shield");
    Start(game);
    const Vec3 start = Player().Owner().Position();
    const Ref<ArcherEnemy> archer = Scene::Find<ArcherEnemy>();
    // Only one archer stays enabled, so the arrow found later must be its own.
    for (const Ref<ArcherEnemy>& other : Scene::FindAll<ArcherEnemy>()) other->SetEnabled(other == archer);
    EXPECT_FALSE(archer->isAiming);

    // Two steps within range are enough to make the archer begin its shot. The player is back at
    // the start long before the arrow leaves.
    Warp(archer->Owner().Position() + kRight * 2.0f);
    game.Step(2);
    Warp(start);
    game.RunFor(archer->shootReload + archer->shootDelay + 0.1f);
    const Ref<Arrow> arrow = Scene::Find<Arrow>();
    ASSERT_TRUE(arrow && arrow->isActivated);
    // Height is taken out of the direction so that only the heading is compared. The arrow has to
    // point at where the player is now, not at the spot beside the archer where the shot began.
    EXPECT_LT(Angle(arrow->Owner().Forward(), WithY(start - arrow->Owner().Position(), 0)), 1);
    EXPECT_FALSE(archer->isAiming);
}

TEST(Shield, BrokenLayoutsAreRejected) {
    // Among the cases are no rows at all, rows of unequal length (2 and 1 columns) and a letter
    // that has no meaning.
    for (const char* rows : {R"([])", R"(["F.", "S"])", R"(["F", "x", "S"])", R"(["S"])", R"([".F.", ".T.", ".S."])"}) {
        // Doubled braces are how fmt writes a single one, so only the rows differ between the
        // cases.
        const Json json = Json::Parse(fmt::format(R"({{"name": "Broken", "rows": {}}})", rows), "test");
        EXPECT_THROW(ShieldGame::ReadLayout(json), Error) << rows;
    }
}

}  // namespace
}  // namespace Tarvo::Playtest
