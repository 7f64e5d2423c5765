/*
 * Tests the crusher game: an arm that brings a structure down, the fuel it burns and the shop that
 * improves it. A Session may carry a prepare step that stores coins or upgrade levels before the
 * level is built, which is how tests begin with a given purse or tank. Results are read from the
 * shared machine, shop, structure and GameManager. Integrity runs from 1 for a whole structure to
 * 0 for a fallen one.
 */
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
            // Ties the constant to the data: adding or removing a blueprint fails here, so the
            // loop cannot silently skip a level.
            ASSERT_EQ(Count(CrusherGame::LoadBlueprints()), kStructures);
            EXPECT_EQ(Structure().Integrity(), 1);
            EXPECT_GE(Structure().Owner().ChildCount(), 100);
            game.PlayToResult(Intent::Win);
            EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::SUCCESS);
            // One scene load means that the win came without starting the level over.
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
    // The full tank at fuel level 1. Level 3 holds 1.3 in the next test, so a level is worth 0.1
    // on top of 1.
    EXPECT_FLOAT_EQ(Machine().energy, 1.1f);
    EXPECT_EQ(Structure().Integrity(), 1);
}

TEST(Crusher, AnEmptyTankLosesAndTheLevelStartsOverByItselfWithItsUpgrades) {
    Session game("crusher", {.prepare = [] { Crusher::SetFuelLvl(3); }});
    game.PlayToResult(Intent::Lose);
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::FAILURE);
    EXPECT_EQ(Machine().energyBar->value, 0);
    // No input is fed here: the return to the menu has to come from the game itself within 1.2 s.
    // The level number stays, and the tank is full again at the stored fuel level.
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
    // Coins equal the number of pieces on the ground, so a piece pays one coin and touching the
    // ground again adds nothing.
    EXPECT_EQ(ToInt(GameManager::Coins()), paid);
    EXPECT_GT(paid, 50);
    EXPECT_LE(paid, Structure().Owner().ChildCount());
}

TEST(Crusher, TheArmKeepsItsShapeThroughEveryPurchase) {
    Session game("crusher", {.prepare = [] { GameManager::SetCoins(625); }});
    game.Step(5);
    const Vec3 root = Machine().armRoot->Position();
    // Lengths cost 100, 200 and 300, so 625 coins buy three and leave 25. The fourth click cannot
    // be paid for, which is why 6 appears twice.
    for (const int pieces : {4, 5, 6, 6}) {
        Click(game, "Length");
        game.Step(3);
        const std::vector<Ref<Object>>& arms = Machine().arms;
        ASSERT_EQ(Count(arms), pieces);
        // The pieces are listed from the tip to the root: the last one sits on the root, and the
        // far end of piece i meets the origin of piece i - 1. An insertion at the wrong end or a
        // wrong spacing breaks one of these.
        EXPECT_LT(Distance(arms.back()->Position(), root), 0.01f);
        for (int i = 1; i < pieces; ++i) {
            EXPECT_LT(Distance(arms[i]->PointToWorld(kUp * Machine().dists[1]), arms[i - 1]->Position()), 0.01f);
        }
        EXPECT_LT(Distance(Machine().iKSolver->endPointOfLastBone->Position(), Machine().target->Position()), 0.3f);
    }
    EXPECT_EQ(GameManager::Coins(), 25);
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::MAIN_MENU);
}

TEST(Crusher, TheShopShowsFromTenCoinsAndSellsEachTrackAtItsOwnPrice) {
    for (const auto& [coins, shown] : {std::pair{9, false}, {10, true}}) {
        Session game("crusher", {.prepare = [purse = coins] { GameManager::SetCoins(static_cast<float>(purse)); }});
        game.Step(2);
        EXPECT_EQ(CrushUpgradeUI::Instance().Owner().IsActive(), shown) << coins;
    }

    Session game("crusher", {.prepare = [] { GameManager::SetCoins(125); }});
    game.Step(2);
    const CrushUpgradeUI& shop = CrushUpgradeUI::Instance();
    const auto texts = [](const std::array<Ref<Label>, 3>& labels) {
        return std::array{labels[0]->Text(), labels[1]->Text(), labels[2]->Text()};
    };
    const auto clickable = [&shop] {
        return std::array{shop.buttons[0]->interactable, shop.buttons[1]->interactable, shop.buttons[2]->interactable};
    };
    using Texts = std::array<std::string, 3>;
    // The order is length, fuel, power, with one price per track. Buying power at 20 raises only
    // the third price to 40 and its effect to +20%; the others stay.
    EXPECT_EQ(texts(shop.costTexts), (Texts{"100", "20", "20"}));
    EXPECT_EQ(texts(shop.effectTexts), (Texts{"+1", "+10%", "+10%"}));
    EXPECT_EQ(clickable(), (std::array{true, true, true}));

    shop.UpgradePower();
    EXPECT_EQ(GameManager::Coins(), 105);
    EXPECT_EQ(texts(shop.costTexts), (Texts{"100", "20", "40"}));
    EXPECT_EQ(texts(shop.effectTexts), (Texts{"+1", "+10%", "+20%"}));
    shop.UpgradeLength();
    EXPECT_EQ(GameManager::Coins(), 5);
    EXPECT_EQ(Count(Machine().arms), 4);
    EXPECT_EQ(texts(shop.costTexts), (Texts{"200", "20", "40"}));
    // The texts are read straight after a purchase, but the buttons are given two steps to take up
    // the new purse. With 5 coins left, even the cheapest price of 20 is out of reach.
    game.Step(2);
    EXPECT_EQ(clickable(), (std::array{false, false, false}));

    // Without the coins a purchase does nothing, even when asked for by hand.
    shop.UpgrageFuel();
    EXPECT_EQ(GameManager::Coins(), 5);
    EXPECT_EQ(Crusher::FuelLvl(), 1);
    EXPECT_EQ(texts(shop.effectTexts), (Texts{"+2", "+10%", "+20%"}));
}

TEST(Crusher, ADragMovesTheTargetByTheScaleAndBurnsFuelForTheDistance) {
    Session game("crusher");
    game.Step(2);
    Tap(game, Screen::Center());
    const Vec3 from = Machine().target->Position();
    const float full = Machine().energy;
    const Vec2 press = Screen::Center() - Vec2(0, 200);
    InputFeed::Down(press);
    game.Step();
    // The frame of the press only marks where the drag begins. The target may not jump to the
    // finger, and movement counts from the next frame on.
    EXPECT_EQ(Machine().target->Position(), from);
    InputFeed::Move(press + Vec2(50, 0));
    game.Step();
    InputFeed::Up();
    game.Step();
    const float moved = 50 * Machine().scale;
    EXPECT_LT(Distance(Machine().target->Position(), from + Vec3(moved, 0, 0)), 1e-4f);
    // Fuel is charged for the distance the target travels in the world, 50 pixels times scale, not
    // for the pixels themselves.
    EXPECT_NEAR(Machine().energy, full - moved * Machine().energyCost, 1e-5f);
    EXPECT_EQ(Machine().energyBar->value, Machine().energy);
}

TEST(Crusher, AStoredLengthBeyondWhatCoinsCanBuyBuildsNoEndlessArm) {
    // Levels below 1 count as 1 and give 3 pieces. The upper limit adds 6553 pieces: at 100 times
    // the level they would cost 100 + 200 + ... + 655300 = 2,147,418,100, and one more purchase
    // would pass the range of a 32-bit int.
    for (const auto& [stored, pieces] : {std::pair{-7, 3}, {0, 3}, {10'000, 6556}}) {
        SCOPED_TRACE(stored);
        Session game("crusher", {.prepare = [level = stored] { Crusher::SetLengthLvl(level); }});
        game.Step(2);
        EXPECT_EQ(Count(Machine().arms), pieces);
    }
}

}  // namespace
}  // namespace Tarvo::Playtest
