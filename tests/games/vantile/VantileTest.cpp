/*
 * Tests the cube puzzle at three levels: whole layouts played to a win, a hand-made row of three
 * cubes tapped one by one, and the authoring tools with no game around them. The row holds one
 * case each of a free, a chained and a blocked cube, and its fixture keeps the cubes from left to
 * right, so that the indices 0, 1 and 2 stand for them in that order. The order of taps matters,
 * as each cube frees the next.
 */
#include "engine/effects/Line.h"
#include "engine/render/Camera.h"
#include "games/vantile/CubeGenerator.h"
#include "games/vantile/VCubeClicker.h"
#include "games/vantile/VantileGameManager.h"
#include "games/vantile/scene/Cubes.h"
#include "support/Playtest.h"

namespace VantileGame {
namespace {

using namespace Playtest;

class EveryLayout : public testing::TestWithParam<int> {};

TEST_P(EveryLayout, IsSolvedByPlay) {
    for (const std::uint32_t seed : {1, 2}) {
        EXPECT_THAT(Session("vantile", {.level = GetParam(), .seed = seed}).Play(Intent::Win), EndedAsMeant());
    }
}

// Levels 1 to 8, since the end of the range is left out.
INSTANTIATE_TEST_SUITE_P(Vantile, EveryLayout, testing::Range(1, 9));

/// A row seen from the front: a key that points left, a cube chained to it that points up, and one blocked by that.
void BuildRow() {
    auto& manager = Scene::Add("Manager").Add<VantileGameManager>();
    Object& block = Scene::Add("Block");
    const Layout row =
        ReadLayout(Json::Parse(R"({"name": "Row", "layers": [["LUL"]], "chains": [[[1, 0, 0], [0, 0, 0]]]})", "row"));
    manager.LevelPrefabs = {AddLayout(block, row, AddCubeTemplate())};
    block.Add<VCubeClicker>().selectBox = AddSelectBox(block);
    Scene::Add("Camera", kBack * 10.0f).Add<CameraRig>();
}

class Row : public testing::Test {
protected:
    Row() {
        game.Step();
        cubes = Scene::FindAll<VCube>();
    }

    // The screen position is worked out at the moment of the tap, so it also meets a cube that has
    // moved.
    void TapCube(int index) { Tap(game, Vec2(Camera::Main().WorldToScreen(cubes[index]->Owner().Position()))); }

    Session game{CatalogEntry{"row", {BuildRow}}};
    std::vector<Ref<VCube>> cubes;
};

TEST_F(Row, BlockedAndChainedCubesStayUntilTheyAreFreed) {
    // The chained cube stays and nothing is marked. For the blocked one, the select box appears on
    // the cube in its way, which is the middle one at the origin.
    TapCube(1);
    EXPECT_FALSE(Scene::Find("SelectBox"));
    TapCube(2);
    EXPECT_THAT(Scene::Find("SelectBox")->Position(), IsAt(kZero));
    EXPECT_EQ(GameManager::Score(), 0);

    // From left to right, each cube that leaves frees the next: the first opens the chain and the
    // second clears the way for the third. After 1.1 seconds the flight is over and the cube is
    // gone.
    for (int i = 0; i < 3; ++i) {
        TapCube(i);
        EXPECT_FALSE(Scene::Find("Lock"));
        game.RunFor(1.1f);
        EXPECT_FALSE(cubes[i]);
    }
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::SUCCESS);
}

TEST_F(Row, TheStartingTapCountsAndACubeInFlightCountsOnce) {
    // No tap is needed just to start play, as the first one already sends the cube off. The second
    // meets it in flight and must not score again.
    TapCube(0);
    TapCube(0);
    EXPECT_EQ(GameManager::Score(), 1);
}

TEST_F(Row, AChainStretchesWhenItsCubeIsBumpedButNotWhenTheBlockTurns) {
    const Ref<Line> line = Scene::Find<Line>();
    // Turning the block carries both ends of the chain along, so it is not stretched and its line
    // stays hidden.
    Scene::Find("Block")->Turn(kUp, 90);
    game.Step();
    EXPECT_FALSE(line->IsEnabled());

    const Ref<VCubeClicker> clicker = Scene::Find<VCubeClicker>();
    clicker->StartRoutine(clicker->MoveBackCO(cubes[1]));
    // Halfway through the bump the cube is 2 units up, and the line spans just that distance.
    // After the other half it is back in place and the line is hidden again.
    game.RunFor(0.5f);
    EXPECT_TRUE(line->IsEnabled());
    EXPECT_THAT(line->points[1] - line->points[0], IsAt({0, 2, 0}, 0.01f));
    game.RunFor(0.5f);
    EXPECT_FALSE(line->IsEnabled());
}

using Authoring = EngineTest;

TEST_F(Authoring, ATwoSidedChainTakesOppositeSidesAndShowsTheirVisuals) {
    auto& generator = Scene::Add("Generator", {9, 9, 9}).Add<CubeGenerator>();
    generator.cubePrefab = AddCubeTemplate();
    generator.size = {3, 3, 3};
    Frames();
    VCube& middle = *Scene::Find("cube1-1-1")->Get<VCube>();
    // The cubes are centred on the world's origin even though the generator stands at (9, 9, 9).
    EXPECT_THAT(middle.Owner().Position(), IsAt(kZero));

    middle.rate1Side = -1;
    middle.rate2Side = 2;
    middle.Init();
    ASSERT_EQ(middle.lockNeighbors.size(), 2U);
    // The middle cube is at the origin, so its neighbour's position is also the direction of that
    // side.
    const Vec3 axis = middle.lockNeighbors[0]->Owner().Position();
    EXPECT_THAT(middle.lockNeighbors[1]->Owner().Position(), IsAt(-axis));
    // The product is near 0 for locks on the sides across the axis, which must be hidden, and
    // clearly not 0 for those at its two ends.
    for (const Ref<Object>& lock : middle.locks)
        EXPECT_EQ(lock->IsActive(), std::abs(Dot(lock->Position(), axis)) > 0.1f);
}

TEST_F(Authoring, BrokenLayoutsAreRejected) {
    // The cases are an unknown letter, a layout without cubes, a chain between two cubes that both
    // point up, and a chain to a place beyond the row.
    for (const char* text :
         {R"({"name": "", "layers": [["UX"]], "chains": []})", R"({"name": "", "layers": [[".."]], "chains": []})",
          R"({"name": "", "layers": [["UU"]], "chains": [[[0, 0, 0], [1, 0, 0]]]})",
          R"({"name": "", "layers": [["UR"]], "chains": [[[0, 0, 0], [2, 0, 0]]]})"}) {
        EXPECT_THROW(ReadLayout(Json::Parse(text, "layout")), Error) << text;
    }
}

}  // namespace
}  // namespace VantileGame
