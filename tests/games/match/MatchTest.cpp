/*
 * Runs whole sessions of the match game, some played to their result by a simulated player and
 * some steered by single pointer events. The fixture finds the cube after one step, and its tests
 * turn world positions into pixels, press, move and then read hearts, score and target back from
 * the game's singletons.
 */
#include <set>

#include "engine/render/Camera.h"
#include "games/match/DragControl.h"
#include "games/match/MatchGameManager.h"
#include "games/match/scene/Layouts.h"
#include "support/Playtest.h"

namespace MatchGame {
namespace {

using namespace Playtest;

Vec2 OnScreen(const Object& object) {
    return Vec2(Camera::Main().WorldToScreen(object.Position()));
}

TEST(Match, EveryLayoutIsWonWithoutAMistakeAndTogetherTheyUseEveryKind) {
    std::set<MatchType> kinds;
    for (int level = 1; level <= 7; ++level) {
        for (const std::uint32_t seed : {1, 2}) {
            Session game("match", {.level = level, .seed = seed});
            game.PlayToResult(Intent::Win);
            EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::SUCCESS) << "level " << level << ", seed " << seed;
            EXPECT_EQ(MatchGameManager::Instance().hp, 4);
            // Containers are read after the win, while the session is alive, and the set outlives
            // all 14 sessions. It drops duplicates, so the total below counts distinct kinds.
            for (const auto& container : MatchGameManager::Instance().matchContainers)
                kinds.insert(container->matchType);
        }
    }
    EXPECT_EQ(kinds.size(), 33U);
    EXPECT_THAT(Session("match").Play(Intent::Lose), EndedAsMeant());
}

/// Level 1, whose first container is the triangle's and whose second is the cube's. The cube is the showpiece.
class MatchDrag : public testing::Test {
protected:
    MatchDrag() {
        game.Step();
        cube = Scene::Find("cube");
    }

    // Returns with the pointer still down, so each test decides whether to release. The step after
    // the press lets the game see it at the cube before the pointer moves away.
    void HoldCubeOver(Vec2 pixel) {
        InputFeed::Down(OnScreen(*cube));
        game.Step();
        InputFeed::Move(pixel);
        game.Step(4);
    }

    static Object& Container(int index) { return MatchGameManager::Instance().matchContainers.at(index)->Owner(); }

    // Declared before the cube reference, so the session is built first and destroyed last.
    Session game{"match"};
    Ref<Object> cube;
};

TEST_F(MatchDrag, AWrongContainerThrowsItBackAndCostsOneHeart) {
    const Vec3 home = cube->Position();
    HoldCubeOver(OnScreen(Container(0)));
    // There is no release here: the wrong container must judge the cube while it is still held.
    game.RunFor(1);
    const MatchGameManager& manager = MatchGameManager::Instance();
    EXPECT_THAT(cube->Position(), IsAt(home));
    EXPECT_EQ(manager.hp, 3);
    EXPECT_TRUE(manager.hearts[2]->IsActive() && !manager.hearts[3]->IsActive());
}

TEST_F(MatchDrag, TheRightContainerTakesItAndGetsItBackFromTheShowcase) {
    HoldCubeOver(OnScreen(Container(1)));
    InputFeed::Up();
    // No step runs between the release and this check, so the point may not depend on a further
    // frame.
    EXPECT_EQ(GameManager::Score(), 1);

    const Object& showcase = *MatchGameManager::Instance().posModel;
    ASSERT_TRUE(game.RunUntil([&] { return showcase.IsActive(); }, 5));
    game.Step(2);
    EXPECT_THAT(cube->Position(), IsAt(showcase.Position(), 0.01f));
    game.RunFor(4);
    EXPECT_THAT(cube->Position(), IsAt(Container(1).Position() + kDown * 0.1f));

    // The press lands on the matched cube, which must not become the target again.
    HoldCubeOver(Screen::Center());
    EXPECT_FALSE(DragControl::Instance().target);
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::GAME);
}

TEST_F(MatchDrag, LettingGoJudgesNothingAndAQuickTapHoldsNothing) {
    HoldCubeOver(Screen::Center());
    InputFeed::Up();
    game.RunFor(1);
    EXPECT_LT(Distance(OnScreen(*cube), Screen::Center()), 2);

    InputFeed::Down(Screen::Center());
    // Press and release arrive without a step between them.
    InputFeed::Up();
    game.Step(2);
    EXPECT_FALSE(DragControl::Instance().target);
    EXPECT_EQ(MatchGameManager::Instance().hp, 4);
}

TEST(Match, ALayoutThatCannotBeWonIsRejected) {
    // The only object is an egg and the only container takes a hat, so the egg could never be
    // placed.
    const char* text =
        R"({"name": "", "mat": "#FFFFFF", "containers": ["hat"], "objects": ["egg"], "showpiece": "hat"})";
    EXPECT_THROW(ReadLayout(Json::Parse(text, "layout")), Error);
}

}  // namespace
}  // namespace MatchGame
