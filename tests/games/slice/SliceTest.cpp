/*
 * Drives the slice game by taps, blade strokes and dropped fruit, and checks how fruit is cut,
 * multiplied, blended and turned to juice. The blender's takings are totalCount, the whole units,
 * plus countS, the fraction still owed; together they come to twice the area that fell in. Tests
 * of a single rule call StartBare to clear the level and then Drop to add fruit of a known area.
 * The others play the level's own layout.
 */
#include "engine/physics2d/Body2D.h"
#include "engine/render/Camera.h"
#include "games/slice/FruitBlender.h"
#include "games/slice/Multiply.h"
#include "games/slice/RandomMove.h"
#include "games/slice/SliceGameManager.h"
#include "games/slice/WaterSpawner.h"
#include "games/slice/scene/Level.h"
#include "support/Playtest.h"

namespace SliceGame {
namespace {
using namespace Playtest;

FruitBlender& Blender() {
    return *Scene::Find<FruitBlender>();
}

/// Starts play with the level's own fruit and gates out of the way.
void StartBare(Session& game) {
    game.Step();
    Tap(game, {540, 300});
    for (const Ref<Object>& layout : SliceGameManager::Instance().LevelPrefabs) layout->SetActive(false);
}

void Drop(float area, Vec3 at) {
    // Fruit is added with a kinematic body, which gravity does not move; clearing the flag lets it
    // fall.
    AddFruit(Scene::Add("Hook", at), FruitKinds().front(), area).Owner().Get<Body2D>()->kinematic = false;
}

int PieceCount() {
    return Count(Scene::FindAll<Sliceable>());
}

TEST(SliceGame, EveryLayoutIsWonAtTheFirstAttempt) {
    for (int level = 1; level <= Count(LoadLayouts()); ++level) {
        for (const std::uint32_t seed : {1, 2, 3})
            EXPECT_THAT(Session("slice", {.level = level, .seed = seed}).Play(Intent::Win), EndedAsMeant());
    }
}

TEST(SliceGame, FruitStaysOnItsTourUntilTheBladeHasComeOutAgain) {
    Session game("slice", {.level = 2});
    game.Step();
    EXPECT_EQ(Scene::Find<RandomMove>()->index, 1);
    Tap(game, {540, 300});
    // The tour goes on after the tap that starts play: the index comes round from 1 to 0, and ten
    // seconds later nothing has dropped into the blender.
    EXPECT_TRUE(game.RunUntil([] { return Scene::Find<RandomMove>()->index == 0; }, 5));
    game.RunFor(10);
    EXPECT_EQ(Blender().totalCount, 0);

    const Vec2 melon(Camera::Main().WorldToScreen(Scene::Find("melon")->Position()));
    // The stroke starts 150 pixels from the melon's centre, stops in the middle of it and then
    // leaves on the far side. The count stays at 5 while the blade is inside and becomes 6 only
    // once it is out.
    InputFeed::Down(melon + Vec2(0, 150));
    game.Step();
    InputFeed::Move(melon);
    game.Step();
    EXPECT_EQ(PieceCount(), 5);
    InputFeed::Move(melon - Vec2(0, 150));
    game.Step();
    EXPECT_EQ(PieceCount(), 6);
}

TEST(SliceGame, WildCuttingWithoutGatesBringsAllTheFruitToTheBlender) {
    for (int level = 1; level <= Count(LoadLayouts()); ++level) {
        Session game("slice", {.level = level});
        game.Step();
        Tap(game, {540, 300});
        for (const Ref<Object>& gate : Scene::FindAllTagged(Multiply::kTag)) gate->SetActive(false);
        // A target far out of reach keeps the level from being won before all the fruit has come
        // down.
        Blender().targetCount = 1000;
        double area = 0;
        for (const Ref<Sliceable>& fruit : Scene::FindAll<Sliceable>()) area += fruit->Area();

        Generator chance(level);
        // One piece is cut per frame until the blender has taken them all. The count is checked
        // first because there must be a piece to pick.
        for (int frame = 0; frame < 900 && PieceCount() > 0; ++frame) {
            const std::vector<Ref<Sliceable>> pieces = Scene::FindAll<Sliceable>();
            const Vec2 from = chance.InCircle() * 0.3f;
            chance.Pick(pieces)->CutAlong(from, chance.InCircle());
            game.Step();
        }
        // Cutting must not change the yield, which stays at 2 units per unit of area however small
        // the pieces are.
        EXPECT_NEAR(Blender().totalCount + Blender().countS, 2 * area, 0.01) << "level " << level;
    }
}

TEST(SliceGame, OnlyTheFirstGateMultipliesAndItShattersBigPieces) {
    // The gate makes three of a piece. At 0.9 that is all, while at 1.2 it also breaks them into
    // four parts each, and 3 * 4 = 12.
    for (const auto& [area, pieces] : {std::pair{0.9f, 3}, {1.2f, 12}}) {
        Session game("slice");
        StartBare(game);
        // The fruit starts at height 14 and falls through both gates, first the one at 13 and then
        // the one at 9.
        for (const float y : {13.0f, 9.0f}) {
            Object& gate = Scene::Add("Gate", {0, y, 0});
            gate.tag = Multiply::kTag;
            gate.Add<Multiply>();
            gate.Add<PolygonCollider2D>(Outlines::Rectangle({9, 0.2f})).SetTrigger();
        }
        Drop(area, {0, 14, 0});
        ASSERT_TRUE(game.RunUntil([] { return PieceCount() > 1; }, 2));
        EXPECT_EQ(PieceCount(), pieces);
        game.RunFor(5);
        // Three copies at 2 units per area give 6. If the second gate multiplied as well, it would
        // be 18.
        EXPECT_NEAR(Blender().totalCount + Blender().countS, 6 * area, 0.01);
    }
}

TEST(SliceGame, TheBlenderCarriesFractionsOverAndChopsOnePieceAtATime) {
    Session game("slice");
    StartBare(game);
    // Each drop is worth 2 * 0.4 = 0.8. The first makes no whole unit; the second brings the sum
    // to 1.6, so 1 is counted and 0.6 stays owed.
    for (const auto& [drops, owed] : {std::pair{0, 0.8}, {1, 0.6}}) {
        Drop(0.4f, {0, 3, 0});
        game.RunFor(1);
        EXPECT_EQ(Blender().totalCount, drops);
        EXPECT_NEAR(Blender().countS, owed, 1e-3);
    }

    // Two large pieces land side by side, so both are at the blender together.
    Drop(1.6f, {-0.73f, 3.2f, 0});
    Drop(1.6f, {0.73f, 3.2f, 0});
    // Counts the pieces that are still uncut: they start at 1.6, and chopping takes them below
    // 1.5.
    const auto whole = [] {
        return std::ranges::count_if(Scene::FindAll<Sliceable>(),
                                     [](const auto& piece) { return piece->Area() > 1.5f; });
    };
    ASSERT_TRUE(game.RunUntil([&] { return whole() < 2; }, 1));
    // The second piece has to be waiting still, 0.4 seconds after the first was chopped.
    game.RunFor(0.4f);
    EXPECT_EQ(whole(), 1);
    game.RunFor(1);
    EXPECT_EQ(whole(), 0);
}

TEST(SliceGame, JuiceFindsItsLevelAndNeverOverflows) {
    Session game("slice");
    StartBare(game);
    WaterSpawner::Instance().Spawn(100);
    game.RunFor(12);
    // Each side's level is the height of its highest bead.
    float left = 0, right = 0;
    for (const WaterSpawner::Bead& bead : WaterSpawner::Instance().Beads()) {
        float& level = bead.position.x < 0 ? left : right;
        level = std::max(level, bead.position.y);
        // A bead that has hardly moved since its previous position is at rest, so the levels are
        // final.
        ASSERT_LT(Distance(bead.position, bead.previous), 0.03f);
    }
    EXPECT_NEAR(left, right, 0.25f);
    EXPECT_NEAR(left, 2.7f, 0.5f);
}

TEST(SliceGame, ALayoutWithTooLittleFruitIsRejected) {
    const Json layout = Json::Parse(R"({"name": "Thin", "juice": "#FFFFFF", "gates": [], "bumpers": [],
                                        "fruits": [{"kind": "kiwi", "area": 9, "at": [0, 9]}]})",
                                    "test");
    // One kiwi of area 9, with no gate to multiply it, is too little.
    EXPECT_THROW(ReadLayout(layout), Error);
}

}  // namespace
}  // namespace SliceGame
