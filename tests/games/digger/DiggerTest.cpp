/*
 * Tests the digger game, where blocks gathered by the drill go into a sculpture that grows over
 * several runs. Progress lives in two stored values: Param1 counts the blocks standing in the
 * current sculpture and Param2 the sculptures finished. Tests either play whole rounds or clear
 * the level, hand blocks to the drill and change the phase themselves. Phase changes need time to
 * take effect, so they are followed by waiting for the next phase.
 */
#include "games/digger/Digger.h"

#include "games/digger/DiggerGameManager.h"
#include "games/digger/VoxelObject.h"
#include "support/Playtest.h"
#include "support/TempFolder.h"

namespace Tarvo::Playtest {
namespace {

DiggerGameManager& Game() {
    return DiggerGameManager::Instance();
}

Digger& Drill() {
    return Digger::Instance();
}

float Height() {
    return Drill().Owner().Position().y;
}

VoxelObject& Sculpture() {
    return *Game().rewardObj->GetBelow<VoxelObject>();
}

// Goes through AddBlock as digging would, but with bare objects, so that a test can hold an exact
// number.
void Give(int blocks) {
    for (int i = 0; i < blocks; ++i) Drill().AddBlock(Scene::Add("Block"));
}

/// Starts play with nothing in the way, and the drill on the surface.
void StartOnEmptyLevel(Session& game) {
    game.Step(2);
    for (const char* tag : {"Item", "Trap"}) {
        for (const Ref<Object>& thing : Scene::FindAllTagged(tag)) thing->Destroy();
    }
    GameManager::ChangePhase(GamePhase::GAME);
}

bool Reaches(Session& game, GamePhase phase) {
    return game.RunUntil([phase] { return GameManager::IsPhase(phase); }, 10);
}

TEST(Digger, ASculptureGrowsOverRunsAndProgramStartsAndGivesWayToTheNext) {
    // Declared before the sessions and shared by them, so the stored progress outlives each one. A
    // new Session on the same folder stands for a new start of the program.
    const TempFolder folder;
    std::uint32_t seed = 0;
    int standing = 0;
    std::string first;
    for (bool finished = false; !finished;) {
        ASSERT_LT(++seed, 6U);
        Session game("digger", {.seed = seed, .dataDir = folder.Path()});
        ASSERT_EQ(GameManager::Param1(), standing);
        game.PlayToResult(Intent::Win);
        ASSERT_EQ(GameManager::CurrentPhase(), GamePhase::SUCCESS) << "seed " << seed;

        first = Sculpture().Owner().name;
        // Until the sculpture is finished, a run must add more than 500 blocks to what stood
        // before. Finishing raises Param2 to 1, sets Param1 back to 0 and shows trueModel in place
        // of model.
        finished = GameManager::Param2() == 1;
        EXPECT_EQ(Sculpture().trueModel->IsActive(), finished);
        EXPECT_NE(Sculpture().model->IsActive(), finished);
        EXPECT_TRUE(finished || GameManager::Param1() > standing + 500);
        standing = GameManager::Param1();
    }
    EXPECT_GE(seed, 3U);
    EXPECT_EQ(standing, 0);

    Session game("digger", {.seed = 9, .dataDir = folder.Path()});
    game.PlayToResult(Intent::Win);
    EXPECT_NE(Sculpture().Owner().name, first);
    EXPECT_GT(GameManager::Param1(), 500);
    // The blocks visible in the next sculpture must match the stored count, so the picture and the
    // saved progress cannot drift apart.
    EXPECT_EQ(std::ranges::count_if(Sculpture().model->Children(), &Object::IsActive), GameManager::Param1());
}

TEST(Digger, ACarefulPlayerWinsRandomLayouts) {
    for (const std::uint32_t seed : {11, 12, 13}) {
        EXPECT_THAT(Session("digger", {.seed = seed}).Play(Intent::Win), EndedAsMeant());
    }
}

TEST(Digger, SeekingBombsLosesAndDoingNothingGoesNowhere) {
    EXPECT_THAT(Session("digger").Play(Intent::Lose), EndedAsMeant());
    Session game("digger");
    game.RunFor(3);
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::MAIN_MENU);
    EXPECT_TRUE(Drill().blocks.empty());
}

TEST(Digger, BuildingGoesOnFromWhatIsStoredWhateverThatIs) {
    struct Case {
        int standing, finished, blocks, shown, standingAfter, finishedAfter;
    };
    // The finished count picks one of three sculptures and wraps both ways: 4 shows index 1 and -1
    // shows index 2. A negative standing count is taken as 0, so -9 with 7 blocks ends at 7. A
    // count beyond the sculpture's size finishes it: standing returns to 0, finished becomes 1,
    // and the one just completed stays in view.
    const Case cases[] = {
        {50, 4, 35, 1, 85, 4}, {50, 2, 0, 2, 50, 2}, {-9, -1, 7, 2, 7, -1}, {1'000'000, 0, 5, 0, 0, 1}};
    for (const Case& c : cases) {
        Session game("digger");
        GameManager::SetParam1(c.standing);
        GameManager::SetParam2(c.finished);
        StartOnEmptyLevel(game);
        Give(c.blocks);
        GameManager::ChangePhase(GamePhase::PRE_END);
        ASSERT_TRUE(Reaches(game, GamePhase::SUCCESS));
        game.RunFor(1.1f);
        EXPECT_EQ(Sculpture().Owner().SiblingIndex(), c.shown);
        EXPECT_EQ(GameManager::Param1(), c.standingAfter);
        EXPECT_EQ(GameManager::Param2(), c.finishedAfter);
        EXPECT_EQ(Drill().score->Text(), "");
    }
}

TEST(Digger, ABombTakesTwoFifthsOf250BlocksAndEndsARunWithFewer) {
    // 250 is the smallest load that survives: two fifths of it is 100, leaving 150. With 249
    // everything is lost and the run fails.
    for (const auto& [held, left] : {std::pair{250, 150}, {249, 0}, {0, 0}}) {
        Session game("digger");
        StartOnEmptyLevel(game);
        Give(held);
        Game().bombPrefab->SpawnAt(Drill().Owner().Position() + kRight * 3.0f);
        game.RunFor(1.5f);
        EXPECT_EQ(Drill().score->Text(), std::to_string(left));
        // Counts by name across the scene, not in the drill's own list, so lost blocks must really
        // be destroyed and not merely let go.
        EXPECT_EQ(Count(Scene::FindAll([](const Object& object) { return object.name == "Block"; })), left);
        EXPECT_EQ(GameManager::IsPhase(GamePhase::FAILURE), left == 0);
    }
}

TEST(Digger, TheDrillComesUpAtTheEndAfterAReleaseAtTheSurface) {
    Session game("digger");
    StartOnEmptyLevel(game);
    InputFeed::Down(Screen::Center());
    game.Step();
    Drill().s.y = 0;
    InputFeed::Up();
    game.Step();
    InputFeed::Down(Screen::Center());
    game.RunFor(2);
    // These lines confirm that the awkward state was reached, with the drill marked as jumping, no
    // progress in the jump, and at full depth. Without them the test could pass on an ordinary
    // ascent.
    ASSERT_TRUE(Drill().isJumping);
    ASSERT_EQ(Drill().jumpRatio, 0);
    ASSERT_LE(Height(), -Drill().maxDepth);

    GameManager::ChangePhase(GamePhase::PRE_END);
    ASSERT_TRUE(Reaches(game, GamePhase::END_SHOT));
    EXPECT_NEAR(Height(), 0, 0.5f);
}

TEST(Digger, BlocksFillTheSlotsAndThoseWithoutOneAreRemoved) {
    Session game("digger");
    game.Step(2);
    Drill().stackSize = {3, 2, 3};
    Drill().gap = 1;
    Give(50);
    VoxelObject& item = *Scene::FindTagged("Item")->Get<VoxelObject>();
    const Ref<Object> lastVoxel = item.model->Children().back();
    item.Crash();
    game.RunFor(2);
    // Each cart has 3 * 2 * 3 = 18 slots, but the first leaves one unused, so three carts hold 53.
    EXPECT_EQ(Count(Drill().blocks), 3 * 18 - 1);
    EXPECT_FALSE(lastVoxel);
    // With the unused slot counted, block 9 is in slot 10: the second layer of nine, second along
    // x, hence (-0.5, 1, 0). Block 17 is in slot 18, the first slot of the second cart.
    EXPECT_LT(Distance(Drill().blocks[9]->LocalPosition(), {-0.5f, 1, 0}), 0.001f);
    EXPECT_LT(Distance(Drill().blocks[17]->LocalPosition(), {-1.5f, 0, 0}), 0.001f);
    EXPECT_EQ(Drill().blocks[17]->Parent()->Get<SnakeBody>(), Drill().carts[1]);

    item.Crash();
    EXPECT_FALSE(item.isCrash);
}

TEST(Digger, AGapThatWouldNeverEndTheLevelIsAnError) {
    Session game("digger");
    // The level is laid out in the first step, not when the Session is made, so the gap can still
    // be changed here and the error comes from Step.
    Game().gapBomb = {0, 0};
    EXPECT_THROW(game.Step(), Error);
}

}  // namespace
}  // namespace Tarvo::Playtest
