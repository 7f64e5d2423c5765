/*
 * Plays the pancake stacking game, both through the simulated player and through drops at chosen
 * positions. Start leaves the menu, and DropAt then stops, places and releases one piece at a
 * time, so a test can predict the score and the state of the stack after each landing.
 */
#include "engine/physics/Body.h"
#include "games/pancake/PancakeGameManager.h"
#include "support/Playtest.h"

namespace Tarvo::Playtest {
namespace {

PancakeGameManager& Game() {
    return PancakeGameManager::Instance();
}

void Start(Session& game) {
    game.Step();
    Click(game, "Start");
}

/// Drops the sliding piece at exactly this x and lets it land.
void DropAt(Session& game, float x) {
    // With no speed the piece stays at x during the two steps before the tap.
    Game().initSpeed = 0;
    Game().pancakePart->SetPosition(WithX(Game().pancakePart->Position(), x));
    game.Step(2);
    Tap(game, Screen::Center());
    game.RunFor(1.2f);
}

TEST(Pancake, ACarefulPlayerStacksPastTheTiltAndTheSpeedUp) {
    for (const std::uint32_t seed : {1, 2, 3}) {
        Session game("pancake", {.seed = seed});
        game.PlayToResult(Intent::Win);
        EXPECT_GT(Count(Game().pancakes), 42) << "seed " << seed;
        EXPECT_EQ(Game().initSpeed, 2.5f);
        EXPECT_EQ(GameManager::currentCoin(), GameManager::Score());
    }
}

TEST(Pancake, ACarelessPlayerLosesAndTwinRunsAgree) {
    // Each temporary session ends with its statement, so the second run starts after the first is
    // gone and must repeat it exactly.
    const Attempt once = Session("pancake", {.seed = 5}).Play(Intent::Win);
    const Attempt again = Session("pancake", {.seed = 5}).Play(Intent::Win);
    EXPECT_EQ(std::tie(once.coins, once.seconds), std::tie(again.coins, again.seconds));
    EXPECT_THAT(Session("pancake").Play(Intent::Lose), EndedAsMeant());
}

TEST(Pancake, PerfectDropsSnapAndBuildACombo) {
    Session game("pancake");
    game.Step();
    Tap(game, Screen::Center());
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::MAIN_MENU);
    Start(game);

    // Scores are running totals, and offsets count from the piece below. The drops at 0.04 and
    // -0.04 snap to 0 and earn 2, then 3. At 0.07 the piece is too far off and earns 1, which ends
    // the combo; 0.1 is only 0.03 away from it and earns 2 again.
    const std::pair<float, float> dropsAndScores[] = {{0, 0}, {0.04f, 2}, {-0.04f, 5}, {0.07f, 6}, {0.1f, 8}, {0, 9}};
    for (const auto& [x, score] : dropsAndScores) {
        DropAt(game, x);
        EXPECT_EQ(GameManager::Score(), score) << "after the drop at " << x;
    }
    EXPECT_NEAR(Game().pancakes[2]->Position().x, 0, 0.01f);
    // With six pieces stacked, the lowest two are frozen and the upper four still move.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Game().pancakes[i]->Get<Body>()->IsKinematic(), i < 2);
        EXPECT_EQ(Game().pancakes[i]->tag, i < 2 ? "Untagged" : "Player");
    }
}

TEST(Pancake, AMissReachesTheDeadZoneFromAnyHeight) {
    for (const int height : {0, 1, 3, 15}) {
        Session game("pancake");
        Start(game);
        for (int i = 0; i < height; ++i) DropAt(game, 0);
        DropAt(game, height % 2 == 0 ? 0.85f : -0.85f);
        EXPECT_TRUE(game.RunUntil([] { return GameManager::IsPhase(GamePhase::FAILURE); }, 3)) << height << " pieces";
    }
}

}  // namespace
}  // namespace Tarvo::Playtest
