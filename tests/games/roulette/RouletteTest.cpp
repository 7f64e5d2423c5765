/*
 * Plays the roulette game, in which one player shoots a cannon while the others run across, and
 * checks who drops out. A match spans several scene loads, and its state stays in the manager's
 * current match, where a 1 marks a player who is out. BeginTurn picks the shooter and silences the
 * cannon, and RunToPhase or RunToReload then waits for the turn to end.
 */
#include "engine/render/Camera.h"
#include "games/roulette/RouletteAim.h"
#include "games/roulette/RouletteBall.h"
#include "games/roulette/RouletteCannon.h"
#include "games/roulette/RouletteGameManager.h"
#include "playtest/players/RouletteContender.h"
#include "support/Playtest.h"

namespace Tarvo::Playtest {
namespace {

using Manager = RouletteGameManager;
constexpr int kHuman = Manager::kHuman;

Manager& Game() {
    return Manager::Instance();
}

RouletteCannon& Cannon() {
    return RouletteCannon::Instance();
}

bool RunToPhase(Session& game, GamePhase phase) {
    return game.RunUntil([phase] { return GameManager::IsPhase(phase); }, 20);
}

bool RunToReload(Session& game) {
    // The capture stores the load count before the run begins, so any later load ends the wait.
    // The step after it lets the new scene run once.
    const bool reloaded = game.RunUntil([loads = Scene::LoadCount()] { return Scene::LoadCount() > loads; }, 30);
    game.Step();
    return reloaded;
}

/// Up to the start of play, with a cannon that holds its fire.
void BeginTurn(Session& game, int shooter) {
    game.RunUntil([] { return Game().canBegin; });
    // The shooter is set after the wait and before the tap that starts the turn, so it replaces
    // the game's own choice.
    Game().shooterIndex = shooter;
    Cannon().Activated = false;
    Tap(game, Screen::Center());
    ASSERT_TRUE(RunToPhase(game, GamePhase::GAME));
}

TEST(Roulette, ACarefulPlayerWinsMostMatchesOnEveryLayout) {
    // One player serves all six runs, so its count adds up every match it needed. Six wins must
    // take fewer than twelve matches.
    RouletteContender player;
    constexpr int kRuns = 6;
    for (int run = 1; run <= kRuns; ++run) {
        Session game("roulette", {.level = run, .seed = static_cast<std::uint32_t>(run)});
        EXPECT_THAT(game.Play(player, Intent::Win), EndedAsMeant());
    }
    EXPECT_LT(player.MatchesPlayed(), 2 * kRuns);
}

TEST(Roulette, AnIdlePlayerLoses) {
    EXPECT_THAT(Session("roulette").Play(Intent::Lose), EndedAsMeant());
}

TEST(Roulette, TheBottleWaitsForTheRevealAndPointsAtTheShooter) {
    Session game("roulette");
    game.RunFor(2);
    Tap(game, Screen::Center());
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::MAIN_MENU);
    EXPECT_FALSE(Game().players[3]->Rig().IsActive());

    BeginTurn(game, 3);
    // The starting position serves as a direction from the world's origin, which is compared with
    // the way the bottle points.
    EXPECT_LT(Angle(Game().bottle->Forward(), Game().posesInit[3]->Position()), 1);
}

TEST(Roulette, RunnersWhoAllGetAcrossPutTheShooterOutAndKeepTheirLooks) {
    Session game("roulette");
    BeginTurn(game, 1);
    // A copy, because the current match changes when the turn ends and the scene loads again.
    const Manager::Match before = Manager::CurrentMatch();
    ASSERT_TRUE(RunToReload(game));

    // The cannon held its fire, so every runner got across and the shooter, player 1, is the one
    // put out.
    EXPECT_EQ(Manager::CurrentMatch().playerStats, (std::array{0, 1, 0, 0}));
    EXPECT_EQ(Manager::CurrentMatch().playerAvatars, before.playerAvatars);
    EXPECT_EQ(Game().players[3]->nameText->Text(), before.playerNames[3]);
    EXPECT_FALSE(Game().players[1]->Rig().IsActive());

    // The same thing with the human as the shooter ends the game in failure.
    BeginTurn(game, kHuman);
    EXPECT_TRUE(RunToPhase(game, GamePhase::FAILURE));
}

TEST(Roulette, OnlyTheFirstHitCountsAndItsRagdollStaysWholeOnTheFloor) {
    Session game("roulette");
    BeginTurn(game, 0);
    Game().players[kHuman]->OnHit({0, -1, 3});
    // The second runner hit in the same turn stays in, so three players are left.
    Game().players[1]->OnHit(kForward);
    EXPECT_EQ(Manager::PlayerLeft(), 3);

    ASSERT_TRUE(RunToPhase(game, GamePhase::FAILURE));
    EXPECT_EQ(Time::Scale(), 1);
    game.RunFor(3);
    const std::vector<Ref<Body>>& bodies = Game().players[kHuman]->rbs;
    for (int i = 2; i < Count(bodies); ++i) {
        const Object& bone = bodies[i]->Owner();
        // Allows heights from 0 to 0.6, so a bone may neither sink through the floor nor hang in
        // the air.
        EXPECT_NEAR(bone.Position().y, 0.3f, 0.3f) << bone.name;
        // Measured from the parent, so a joint that has come apart shows up as a long distance.
        EXPECT_LT(Length(bone.LocalPosition()), 0.55f) << bone.name;
        EXPECT_LT(Length(bodies[i]->Velocity()), 0.3f) << bone.name;
    }
}

TEST(Roulette, ARestartOnceTheMatchIsDecidedBeginsANewOne) {
    // The first case has one player out, the third, and the second has everyone else out. After a
    // restart, both must count four players again.
    for (const auto& stats : {std::array{0, 0, 1, 0}, std::array{1, 1, 0, 1}}) {
        Session game("roulette");
        game.Step();
        Manager::CurrentMatch().playerStats = stats;
        PressKey(game, Key::R);
        EXPECT_EQ(Manager::PlayerLeft(), 4);
    }
}

TEST(Roulette, TooFewLooksAreAnError) {
    Session game("roulette");
    Game().playerPrefabs.resize(2);
    EXPECT_ANY_THROW(Game().OnCreate());
}

TEST(Roulette, LobsComeDownOnTheAimPointHoweverHighItIs) {
    Session game("roulette");
    game.Step();
    const Vec3 muzzle = Cannon().shootPos->Position();
    for (const float height : {-1.0f, 0.0f, 3.0f}) {
        Cannon().aimUI->SetPosition(muzzle + Vec3{1, height, 8});
        const auto [velocity, seconds] = Cannon().CalculateLaunchData2();
        // Start plus velocity times time plus half of gravity times time squared gives the landing
        // point, which must be the aim point whether it lies below, level with or above the
        // muzzle.
        const Vec3 end = muzzle + velocity * seconds + Physics::Gravity() * (seconds * seconds / 2);
        EXPECT_LT(Distance(end, Cannon().aimUI->Position()), 0.01f) << height;
        // An impossible root or division in the launch formula would show up here as a value that
        // is not finite.
        EXPECT_TRUE(IsFinite(Cannon().CalculateLaunchData(0).initialVelocity)) << height;
    }
}

TEST(Roulette, TheDotsTraceHalfASecondOfTheShotAndTheComputerAimsOnlyAtRunners) {
    Session game("roulette");
    BeginTurn(game, 0);
    const Vec3 muzzle = Cannon().shootPos->Position();
    const float gravity = Physics::Gravity().y;
    Cannon().ballGap = 1;
    // With a gap of 1, a distance of 12.5 gives 12 dots, while 3 is raised to 5 dots and 30 is
    // held at 20.
    for (const auto& [distance, dots] : {std::pair(3.0f, 5), {12.5f, 12}, {30.0f, 20}}) {
        Cannon().aimUI->SetPosition(muzzle + Normalized(Vec3{1, 0.5f, 4}) * distance);
        Cannon().DrawPath2();
        const auto shown =
            std::ranges::count_if(Cannon().balls, [](const Ref<Object>& dot) { return dot->IsActive(); });
        EXPECT_EQ(shown, dots) << distance;
        const Vec3 speed = Normalized(Cannon().aimUI->Position() - muzzle) * Cannon().shootSpeed;
        // The last dot shows the shot after half a second however many dots there are, so the fall
        // is gravity times 0.5 * 0.5 / 2 = 0.125.
        EXPECT_THAT(Cannon().balls[dots - 1]->Position(), IsAt(muzzle + speed * 0.5f + kUp * (gravity * 0.125f)))
            << distance;
    }
    Cannon().StopShoot();
    EXPECT_TRUE(std::ranges::none_of(Cannon().balls, [](const Ref<Object>& dot) { return dot->IsActive(); }));

    // Each pass freezes one more runner, and the aim must be the exact position of one still free.
    // Once all three are frozen, the result is the zero vector.
    for (const int slot : {1, kHuman, 3}) {
        const Vec3 aim = Game().GetRandomPlayerPos();
        EXPECT_TRUE(std::ranges::any_of(std::array{1, kHuman, 3}, [&](int runner) {
            return !Game().players[runner]->isFreezed && Game().players[runner]->Model().Position() == aim;
        }));
        Game().players[slot]->isFreezed = true;
    }
    EXPECT_EQ(Game().GetRandomPlayerPos(), kZero);
}

TEST(Roulette, AThrownBallKnocksOutARunner) {
    Session game("roulette");
    BeginTurn(game, 0);
    // The throw animation brings the ball into the scene, even though the cannon is switched off.
    Game().GetShooter().animator->SetTrigger("Throw");
    ASSERT_TRUE(game.RunUntil([] { return static_cast<bool>(Scene::Find<RouletteGame::RouletteBall>()); }, 1));
    // Placing the ball just above the runner takes aiming out of the test and leaves only the hit.
    Scene::Find<RouletteGame::RouletteBall>()->Owner().SetPosition(Game().players[1]->Owner().Position() + kUp);
    game.Step(3);
    EXPECT_EQ(Manager::CurrentMatch().playerStats, (std::array{0, 1, 0, 0}));
}

}  // namespace
}  // namespace Tarvo::Playtest
