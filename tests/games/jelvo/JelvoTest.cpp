/*
 * Plays the blob shooter through its levels, and tests its blobs, boss, pickup and prize wheel
 * apart. Whole games go through LossesUpTo, which keeps playing one Session until a level is won,
 * so score and purchases carry over. The other tests place blobs by hand or start with
 * StartUnseen, where the cannon cannot be hit and the arena can be watched for as long as needed.
 * PopAll then moves things on by bursting what is there.
 */
#include "framework/ui/ProgressBar.h"
#include "games/jelvo/JelvoGameManager.h"
#include "games/jelvo/Player.h"
#include "games/jelvo/RouletteUI.h"
#include "support/Playtest.h"

namespace Tarvo::Playtest {
namespace {

JelvoGameManager& Game() {
    return JelvoGameManager::Instance();
}

void Start(Session& game) {
    game.Step();
    Click(game, "Start");
}

/// Starts with a cannon that nothing touches.
void StartUnseen(Session& game) {
    Scene::Find("Sensor")->SetActive(false);
    Start(game);
}

void PopAll(Session& game) {
    // Walks a copy of the list, because a burst blob leaves the list and its pieces join it.
    for (const Ref<Jelvo>& blob : std::vector(Game().jelvos)) blob->Hurt(blob->hp);
    game.Step(2);
}

/// Plays on from a fresh install until that level is won, and counts the attempts that were lost on the way.
int LossesUpTo(Session& game, int level) {
    // Gives up after four losses, so a level that cannot be won ends the loop. The check below is
    // an EXPECT, as ASSERT cannot be used in a function that returns a value.
    int losses = 0;
    while (GameManager::CurrentLevel() <= level && losses < 4) losses += game.Play(Intent::Win).asMeant ? 0 : 1;
    EXPECT_EQ(GameManager::CurrentLevel(), level + 1);
    return losses;
}

// With a person's reactions the player loses about one attempt in twenty, and which ones differs between processors.
TEST(Jelvo, APlayerWhoShopsWinsTenLevelsInARow) {
    int flawlessRuns = 0;
    // At one loss in twenty, ten levels go by without one in about 0.95^10 = 60% of runs. Two such
    // runs among ten seeds are then missed about twice in a thousand.
    for (std::uint32_t seed = 1; seed <= 10 && flawlessRuns < 2; ++seed) {
        Session game("jelvo", {.seed = seed});
        if (LossesUpTo(game, 10) == 0) ++flawlessRuns;
    }
    EXPECT_EQ(flawlessRuns, 2);
}

TEST(Jelvo, TheArenaFitsEveryShapeOfScreen) {
    // The taller the screen, the narrower the arena. At 2160 the half width is 4.5, so the block's
    // centre is at -9.5 and the cannon moves 4 to either side.
    for (const auto& [height, halfWidth] : {std::pair(1440, 6.0f), {2160, 4.5f}, {2400, 4.0f}}) {
        Session game("jelvo", {.size = PixelSize{1080, height}});
        EXPECT_EQ(Game().leftBlock->Position().x, -halfWidth - 5);
        EXPECT_EQ(Game().slideMove->moveRange, halfWidth - 0.5f);
        EXPECT_LE(LossesUpTo(game, 1), 2);
    }
}

TEST(Jelvo, DoingNothingLosesAndEndsTheRunningScore) {
    Session game("jelvo");
    // Earns a score first, so that the zero at the end shows a reset.
    LossesUpTo(game, 1);
    EXPECT_GT(GameManager::Score(), 0);
    game.PlayToResult(Intent::Lose);
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::FAILURE);
    EXPECT_EQ(GameManager::currentCoin(), 0);
    EXPECT_EQ(GameManager::Score(), 0);
}

TEST(Jelvo, HitPointsGrowWithTheLevelAndSaturate) {
    Session game("jelvo");
    constexpr int kMost = std::numeric_limits<int>::max();
    // Fixes the blob count, so that the expected numbers depend on the level alone.
    Game().jelvoCountPerLevel = 10;
    // The last two levels would overflow an int, and must stop at its maximum instead of wrapping
    // round to a negative value.
    for (const auto& [level, bossHp] : {std::pair(1, 3), {5, 87}, {10, 318}, {150, kMost}, {5000, kMost}}) {
        GameManager::SetCurrentLevel(level);
        EXPECT_EQ(Game().GetJelvoBossHp(), bossHp);
        EXPECT_GE(Game().GetJelvoHp(), level);
    }
}

TEST(Jelvo, BlobsSplitDownToTheSmallestSize) {
    Session game("jelvo");
    game.Step();
    Game().jelvoLeft = 1;
    Jelvo& big = Game().SpawnJelvo(false, 3, 5);
    // The label drops the fraction: 5 - 3.5 = 1.5 is shown as 1. The score takes 3.5 and 0.6,
    // while the blow of 100 adds nothing to the 4.1.
    big.Hurt(3.5f);
    EXPECT_EQ(big.hpText->Text(), "1");
    big.Hurt(0.6f);
    big.Hurt(100);
    EXPECT_FLOAT_EQ(GameManager::Score(), 4.1f);
    game.Step(2);

    // Size 3 bursts into two of size 2 and those into four of size 1, which leave nothing behind.
    for (const auto& [count, size] : {std::pair(2, 2), {4, 1}}) {
        ASSERT_EQ(Count(Game().jelvos), count);
        EXPECT_EQ(Game().jelvos.back()->size, size);
        EXPECT_EQ(Game().jelvos.back()->maxHp, size);
        PopAll(game);
    }
    EXPECT_TRUE(Game().jelvos.empty());
}

TEST(Jelvo, BlobsStayInTheArenaAndKeepBouncingHigh) {
    Session game("jelvo", {.level = 2});
    StartUnseen(game);
    game.RunFor(8);
    PopAll(game);
    // After more than a minute any loss of height per bounce would show.
    game.RunFor(65);
    // Sized once and matched by index, so the number of blobs has to hold through all 220 frames.
    std::vector<float> peaks(Game().jelvos.size());
    for (int frame = 0; frame < 220; ++frame) {
        game.Step();
        for (int i = 0; i < Count(peaks); ++i) {
            const Vec3 at = Game().jelvos[i]->Owner().Position();
            ASSERT_LT(std::abs(at.x), 4.5f);
            peaks[i] = std::max(peaks[i], at.y);
        }
    }
    EXPECT_THAT(peaks,
                testing::AllOf(testing::SizeIs(12), testing::Each(testing::AllOf(testing::Gt(5), testing::Lt(8.6f)))));
}

TEST(Jelvo, ThePickupFreezesBlobsOutOfReachWhereEveryBulletTells) {
    Session game("jelvo", {.level = 2, .prepare = [] { GameManager::SetSpeedLvl(58); }});
    StartUnseen(game);
    ASSERT_TRUE(game.RunUntil([] { return static_cast<bool>(Scene::Find("Freeze")); }, 23));
    EXPECT_EQ(Game().jelvoLeft, 6);
    game.RunFor(0.6f);
    const Ref<Jelvo> target = Game().jelvos.front();
    // Health enough to survive every volley, so that the damage can be counted.
    target->hp = 1000;
    target->PlaceAt({0.26f, 1, 0});
    Scene::Find("Freeze")->SetPosition({0, 2.5f, 0});
    game.Step(3);
    ASSERT_TRUE(Game().freezeUi->IsActive());

    const Vec3 frozenAt = target->Owner().Position();
    // The blob was placed at height 1 and is lifted to 3.5 before it freezes, clear of the cannon
    // below.
    EXPECT_EQ(frozenAt.y, 3.5f);
    for (const Ref<Jelvo>& blob : Game().jelvos) {
        // Moves the others aside, where they cannot catch bullets meant for the target.
        if (blob != target) blob->PlaceAt({-3, 8, 0});
    }
    for (int volley = 0; volley < 10; ++volley) {
        Scene::Find<Player>()->Shoot();
        game.RunFor(0.2f);
    }
    // Ten volleys of four points each: a smaller loss would mean that bullets were wasted.
    EXPECT_EQ(target->hp, 1000 - 10 * 4);
    EXPECT_THAT(target->Owner().Position(), IsAt(frozenAt));
    game.RunFor(3.5f);
    EXPECT_GT(Distance(target->Owner().Position(), frozenAt), 0.2f);
}

TEST(Jelvo, ACoinThatHasFlownToTheCounterCanBeDroppedAgain) {
    Session game("jelvo");
    game.Step();
    Game().jelvoLeft = 1;
    // Coins keep their total between rounds, so the same Session must pay out a first, a second
    // and a third time.
    for (const float coins : {1.0f, 2.0f, 3.0f}) {
        Jelvo& blob = Game().SpawnJelvo(false, 1, 1);
        // Makes the drop certain; at size 1 the blob leaves no pieces that could interfere.
        blob.coinRate = 1;
        blob.PlaceAt({0, 4, 0});
        blob.Hurt(1);
        game.RunFor(2);
        EXPECT_EQ(GameManager::Coins(), coins);
        EXPECT_FALSE(Scene::FindTagged("Coin"));
    }
}

TEST(Jelvo, TheBossArrivesUnhurtDropsBlobsAndLeavesTheWheel) {
    Session game("jelvo", {.level = 5});
    StartUnseen(game);
    // A blow far above the boss's 87 points, struck while it is still arriving, has no effect. The
    // same blow later kills it, and the score of exactly 1000 shows that just the second one
    // counted.
    Game().JelvoBoss->OnHurt(1000);
    ASSERT_TRUE(game.RunUntil([] { return !Game().jelvos.empty(); }, 4));
    EXPECT_EQ(ProgressBar::Instance().maxProgression, 87);
    EXPECT_EQ(Game().jelvos.front()->maxHp, 18);

    Game().JelvoBoss->OnHurt(1000);
    EXPECT_EQ(GameManager::Score(), 1000);
    game.RunFor(2);
    const RouletteUI& wheel = RouletteUI::Instance();
    EXPECT_TRUE(wheel.isSpin);
    EXPECT_FALSE(ButtonToPress("Continue"));
    ASSERT_TRUE(game.RunUntil([&] { return !wheel.Owner().IsActive(); }, 5));
    // The bonus must match the angle at which the wheel really came to rest.
    EXPECT_EQ(GameManager::bonus(), RouletteUI::PrizeAt(wheel.rb->Owner().Angles().z));
    EXPECT_FALSE(Scene::FindTagged("Enemy"));
}

TEST(Jelvo, TheWheelsSectorsEndOnTheirUpperEdges) {
    // Sectors are 45 degrees wide and alternate between 1 and 3. An edge belongs to the sector
    // below it: 22.5 still gives 1 and 22.6 gives 3, while 67.5 gives 3 and 67.6 gives 1.
    for (const float degrees : {0.0f, 22.5f, 67.6f, 202.5f, 350.0f}) EXPECT_EQ(RouletteUI::PrizeAt(degrees), 1);
    for (const float degrees : {22.6f, 67.5f, 135.0f, 337.5f}) EXPECT_EQ(RouletteUI::PrizeAt(degrees), 3);
}

}  // namespace
}  // namespace Tarvo::Playtest
