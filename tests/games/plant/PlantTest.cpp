/*
 * Plays the plant runner and the battle at its end. The usual path is Start, then Gather to build
 * a chosen team, then BeginBattle to carry it over both finishes, and then running until
 * IsDecided. The helpers write positions, growth and active flags directly, so a test gets an
 * exact team without steering or luck, and they share the player and enemy list held by the game's
 * singletons.
 */
#include <fmt/format.h>

#include <set>

#include "games/plant/PlantEnemy.h"
#include "games/plant/PlantFighter.h"
#include "games/plant/PlantFollower.h"
#include "games/plant/PlantGameManager.h"
#include "games/plant/PlantPlayer.h"
#include "support/Playtest.h"

namespace Tarvo::Playtest {
namespace {

constexpr int kLayouts = 5;

PlantPlayer& Player() {
    return PlantPlayer::Instance();
}

std::vector<Ref<PlantEnemy>>& Enemies() {
    return PlantGameManager::Instance().enemies;
}

// Passed as the condition to RunUntil, so a run stops at either result and the test can then tell
// which it was.
bool IsDecided() {
    return GameManager::IsPhase(GamePhase::SUCCESS) || GameManager::IsPhase(GamePhase::FAILURE);
}

void Start(Session& game) {
    game.Step(2);
    Tap(game, Screen::Center());
}

/// Puts a loose plant in the line for each letter: a [c]actus, a [f]lower or an ungrown [s]eed.
std::vector<Ref<PlantFollower>> Gather(std::string_view team) {
    std::vector<Ref<PlantFollower>> plants = Scene::FindAll<PlantFollower>();
    // The team may not have more letters than the layout has plants, because resize would then add
    // empty references for the loop to use.
    plants.resize(team.size());
    for (int i = 0; i < Count(team); ++i) {
        Player().AddFollower(plants[i]->Owner());
        // A seed joins the line but keeps its growth, so it arrives at the finish ungrown.
        if (team[i] == 's') continue;
        // Growth is set directly because Grow draws the final look at random. The loop below then
        // shows the one stage that the letter asks for.
        plants[i]->growth = plants[i]->maxGrowth;
        for (const Ref<Object>& stage : plants[i]->plants) {
            stage->SetActive(stage->name == (team[i] == 'c' ? "Cactus" : "Flower"));
        }
    }
    return plants;
}

/// Carries the line over both finishes, and waits for the battle to begin.
void BeginBattle(Session& game, bool playerFights) {
    // Two waterings take the player from seed to flower. Without them the player does not fight,
    // and the team is on its own.
    for (int water = 0; playerFights && water < 2; ++water) Player().Grow();
    for (const Ref<Object>& trap : Scene::FindAllTagged("Trap")) trap->SetActive(false);
    Player().Owner().SetPosition({0, 0, 79});
    // The list counts the player too, so 1 means that the first finish has taken all the plants.
    // Only then may the player cross the second one, which starts the battle.
    ASSERT_TRUE(game.RunUntil([] { return Count(Player().followers) == 1; }, 1));
    Player().Owner().SetPosition({0, 0, 80.2f});
    ASSERT_TRUE(game.RunUntil([] { return Enemies().front()->activated; }, 2));
}

TEST(Plant, EveryLayoutIsWonAtTheFirstAttemptAndCanBeLost) {
    for (int level = 1; level <= kLayouts; ++level) {
        for (const std::uint32_t seed : {1, 2}) {
            EXPECT_THAT(Session("plant", {.level = level, .seed = seed}).Play(Intent::Win), EndedAsMeant());
        }
        EXPECT_THAT(Session("plant", {.level = level}).Play(Intent::Lose), EndedAsMeant());
    }
}

TEST(Plant, RunningWithoutSteeringLoses) {
    for (int level = 1; level <= kLayouts; ++level) {
        Session game("plant", {.level = level});
        Start(game);
        // The finger stays down and never moves, so the player runs straight ahead.
        Finger().Press(Screen::Center());
        game.RunUntil(IsDecided);
        EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::FAILURE) << "level " << level;
    }
}

TEST(Plant, ATrapSparesALeaderWithFollowersAndTakesOnlyOneOfThem) {
    Session game("plant", {.level = 2});
    Start(game);
    const std::vector<Ref<PlantFollower>> plants = Gather("sss");
    // Adding a plant already in the line must change nothing. The count of 3 below relies on it:
    // the player and three plants, less the one the trap takes.
    Player().AddFollower(plants[0]->Owner());
    Scene::FindTagged("Trap")->SetPosition({0, 0, 1.5f});
    // The plants start behind the player, so the leader is first to reach the trap.
    for (const Ref<PlantFollower>& plant : plants) plant->Owner().SetPosition(kBack * 3.0f);

    Finger().Press(Screen::Center());
    game.RunFor(1.3f);
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::GAME);
    EXPECT_EQ(Count(Player().followers), 3);
    EXPECT_FALSE(plants[0]->Owner().IsActive());
    // The second plant has closed the gap and stands directly behind the leader.
    EXPECT_THAT(plants[1]->Owner().Position(), IsAt(Player().Owner().Position() + kBack * Player().gap, 0.01f));
}

// Gives the name of the first active stage, or an empty string if none is shown.
std::string ShownStage(const PlantStages& plant) {
    const auto shown = std::ranges::find_if(plant.plants, [](const Ref<Object>& stage) { return stage->IsActive(); });
    return shown == plant.plants.end() ? "" : (*shown)->name;
}

TEST(Plant, GrowthStopsAtTheLastStageAndLateFightersShareTheLastSlot) {
    Session game("plant");
    Start(game);
    EXPECT_EQ(ShownStage(Player()), "Seed");
    // Two waterings are enough, so the other two must leave growth at 2.
    for (int water = 0; water < 4; ++water) Player().Grow();
    EXPECT_EQ(Player().growth, 2);
    EXPECT_EQ(ShownStage(Player()), "Flower");

    PlantFollower& pot = *Scene::Find<PlantFollower>();
    pot.Grow();
    EXPECT_EQ(ShownStage(pot), "Sprout");
    std::set<std::string> looks;
    for (int water = 0; water < 40; ++water) {
        // Going back to 1 makes the next call draw the final look again, and the second call
        // waters a plant that is already full. Forty rounds give both looks ample chance to
        // appear.
        pot.growth = 1;
        pot.Grow();
        pot.Grow();
        looks.insert(ShownStage(pot));
    }
    EXPECT_EQ(looks, (std::set<std::string>{"Cactus", "Flower"}));

    PlantGameManager& manager = PlantGameManager::Instance();
    const int slots = Count(manager.poses);
    // Each call hands out the next slot. The two calls beyond the end must repeat the last one
    // instead of running out of range.
    for (int i = 0; i < slots + 2; ++i) {
        EXPECT_THAT(manager.GetEndPos(), IsAt(manager.poses.at(std::min(i, slots - 1))->Position(), 0.001f));
    }
}

TEST(Plant, SeedsTakeNoSlotAndSpareEnemiesGoForTheFirstFighterLeft) {
    Session game("plant");
    Start(game);
    const std::vector<Ref<PlantFollower>> plants = Gather("sf");
    BeginBattle(game, true);
    // A copy, so the indices below still hold when a fighter drops out of the player's own list.
    const std::vector<Ref<PlantFighter>> fighters = Player().fighters;
    ASSERT_EQ(Count(fighters), 2);
    EXPECT_FALSE(plants[0]->Owner().IsActive());
    EXPECT_THAT(fighters[0]->Owner().Position(), IsAt(PlantGameManager::Instance().poses[0]->Position(), 0.01f));
    EXPECT_TRUE(fighters[0]->target == Enemies().back());
    // Two fighters face more than two enemies, so the third enemy is a spare one and turns to the
    // first fighter.
    EXPECT_TRUE(Enemies()[2]->target == fighters[0]);

    // With one point left, a single hurt removes the fighter, and all enemies must have turned to
    // the other one step later.
    fighters[0]->hp = 1;
    fighters[0]->OnHurt();
    game.Step();
    for (const Ref<PlantEnemy>& enemy : Enemies()) EXPECT_TRUE(enemy->target == fighters[1]);
}

TEST(Plant, AShooterWithoutATargetHoldsItsFireAndALateFollowerDoesNotStopTheBattle) {
    Session game("plant");
    Start(game);
    // One enemy against two fighters leaves the second fighter without a target.
    Enemies().resize(1);
    Gather("f");
    BeginBattle(game, true);
    Player().fighters.at(1)->Shoot();
    EXPECT_FALSE(Scene::Find("Bullet"));

    // Puts a plant at the first finish while the battle is already under way.
    Scene::Find<PlantFollower>()->Owner().SetPosition({0, 0, 79});
    game.RunUntil(IsDecided, 15);
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::SUCCESS);
}

/// Every number of cacti and flowers that the layout's pots allow, with and without the player's own flower.
class PlantBattle : public testing::TestWithParam<int> {
protected:
    static GamePhase Fight(const std::string& team, bool playerFights) {
        Session game("plant", {.level = GetParam()});
        Start(game);
        Gather(team);
        BeginBattle(game, playerFights);
        EXPECT_TRUE(game.RunUntil(IsDecided, 30)) << "stalled";
        return GameManager::CurrentPhase();
    }

    // Uses a session of its own, which ends before the first fight starts.
    static int CountPots() {
        Session game("plant", {.level = GetParam()});
        game.Step();
        return Count(Scene::FindAll<PlantFollower>());
    }
};

TEST_P(PlantBattle, EveryMixEndsAndAFullTeamWins) {
    const int pots = CountPots();
    for (int cacti = 0; cacti <= pots; ++cacti) {
        // Two pots, for example, give six mixes: none, one or two flowers, one cactus alone or
        // with a flower, and two cacti.
        for (int flowers = 0; cacti + flowers <= pots; ++flowers) {
            // The first fighter draws the spare enemies, so the two kinds take turns at the front.
            std::string team = std::string(cacti, 'c') + std::string(flowers, 'f');
            for (const bool playerFights : {true, false}) {
                // With no plants and no fighting player there would be nobody to send into battle.
                if (team.empty() && !playerFights) continue;
                SCOPED_TRACE(fmt::format("team \"{}\", player fights: {}", team, playerFights));
                const GamePhase outcome = Fight(team, playerFights);
                if (playerFights && Count(team) == pots) {
                    EXPECT_EQ(outcome, GamePhase::SUCCESS);
                }
                // The second run gets the opposite order: "ccf" with the player becomes "fcc"
                // without.
                std::ranges::reverse(team);
            }
        }
    }
}

// Range leaves out its end, so adding 1 includes the last layout.
INSTANTIATE_TEST_SUITE_P(Layouts, PlantBattle, testing::Range(1, kLayouts + 1));

}  // namespace
}  // namespace Tarvo::Playtest
