#include "games/crusher/Crusher.h"

#include "games/crusher/CrushGameManager.h"
#include "games/crusher/CrushGround.h"
#include "games/crusher/CrushUpgradeUI.h"
#include "games/crusher/scene/Structures.h"
#include "support/Playtest.h"

namespace Tarvo::Playtest {
namespace {

constexpr int kStructures = 5;

Crusher& Machine() {
    return Crusher::Instance();
}

Connectivity& Structure() {
    return *CrushGameManager::Instance().connectivity;
}

TEST(Crusher, EveryStructureStandsWholeAndFallsToTheShortestArmAtTheFirstAttempt) {
    for (int level = 1; level <= kStructures; ++level) {
        for (const std::uint32_t seed : {1, 2}) {
            SCOPED_TRACE(fmt::format("level {}, seed {}", level, seed));
            Session game("crusher", {.level = level, .seed = seed});
            game.Step(5);
            ASSERT_EQ(Count(CrusherGame::LoadBlueprints()), kStructures);
            EXPECT_EQ(Structure().Integrity(), 1);
            EXPECT_GE(Structure().Owner().ChildCount(), 100);
            game.PlayToResult(Intent::Win);
            EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::SUCCESS);
            EXPECT_EQ(Scene::LoadCount(), 1);
            EXPECT_EQ(Structure().Integrity(), 0);
        }
    }
}

TEST(Crusher, DoingNothingCostsNoFuelAndWinsNothing) {
    Session game("crusher");
    game.Step(2);
    EXPECT_FALSE(CrushUpgradeUI::Instance().Owner().IsActive());
    Tap(game, Screen::Center());
    game.RunFor(5);
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::GAME);
    EXPECT_FLOAT_EQ(Machine().energy, 1.1f);
    EXPECT_EQ(Structure().Integrity(), 1);
}

TEST(Crusher, AnEmptyTankLosesAndTheLevelStartsOverByItselfWithItsUpgrades) {
    Session game("crusher", {.prepare = [] { Crusher::SetFuelLvl(3); }});
    game.PlayToResult(Intent::Lose);
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::FAILURE);
    EXPECT_EQ(Machine().energyBar->value, 0);
    game.RunFor(1.2f);
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::MAIN_MENU);
    EXPECT_EQ(GameManager::CurrentLevel(), 1);
    EXPECT_FLOAT_EQ(Machine().energy, 1.3f);
}

TEST(Crusher, AWinResetsTheUpgradesAndNoPiecePaysTwice) {
    const auto upgrade = [] {
        Crusher::SetLengthLvl(2);
        Crusher::SetFuelLvl(3);
        Crusher::SetDamageLvl(4);
    };
    Session game("crusher", {.prepare = upgrade});
    game.PlayToResult(Intent::Win);
    EXPECT_THAT((std::array{Crusher::LengthLvl(), Crusher::FuelLvl(), Crusher::DamageLvl()}), testing::Each(1));
    const int paid = Count(Scene::Find<CrushGround>()->pieces);
    EXPECT_EQ(ToInt(GameManager::Coins()), paid);
    EXPECT_GT(paid, 50);
    EXPECT_LE(paid, Structure().Owner().ChildCount());
}

TEST(Crusher, TheArmKeepsItsShapeThroughEveryPurchase) {
    Session game("crusher", {.prepare = [] { GameManager::SetCoins(625); }});
    game.Step(5);
    const Vec3 root = Machine().armRoot->Position();
    for (const int pieces : {4, 5, 6, 6}) {
        Click(game, "Length");
        game.Step(3);
        const std::vector<Ref<Object>>& arms = Machine().arms;
        ASSERT_EQ(Count(arms), pieces);
        EXPECT_LT(Distance(arms.back()->Position(), root), 0.01f);
        for (int i = 1; i < pieces; ++i) {
            EXPECT_LT(Distance(arms[i]->PointToWorld(kUp * Machine().dists[1]), arms[i - 1]->Position()), 0.01f);
        }
        EXPECT_LT(Distance(Machine().iKSolver->endPointOfLastBone->Position(), Machine().target->Position()), 0.3f);
    }
    EXPECT_EQ(GameManager::Coins(), 25);
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::MAIN_MENU);
}

TEST(Crusher, AStoredLengthBeyondWhatCoinsCanBuyBuildsNoEndlessArm) {
    for (const auto& [stored, pieces] : {std::pair{-7, 3}, {0, 3}, {10'000, 6556}}) {
        SCOPED_TRACE(stored);
        Session game("crusher", {.prepare = [level = stored] { Crusher::SetLengthLvl(level); }});
        game.Step(2);
        EXPECT_EQ(Count(Machine().arms), pieces);
    }
}

}  // namespace
}  // namespace Tarvo::Playtest
