/*
 * Plays dunk attempts through a Session and checks how they end, either by handing Play an intent
 * or by stepping the game and reading the scene. The stepped tests follow the ragdoll through its
 * Hips object and the grab at the hoop through the DunkPlayer singleton. A miss reloads the scene,
 * so a Scene::LoadCount that stays at 1 shows that the first attempt is still running.
 */
#include "games/dunk/DunkBody.h"
#include "support/Playtest.h"

namespace DunkGame {
namespace {

using namespace Playtest;

constexpr int kLayouts = 6;

// Keeps the hips' rotation, so a test changes where the ragdoll is and not how it lies.
void PutRagdollAt(Vec3 place) {
    const Ref<Object> hips = Scene::Find("Hips");
    hips->Get<Body>()->Teleport(place, hips->Rotation());
}

TEST(Dunk, EveryLayoutIsWonByTimingAndAMissOnlyReloads) {
    for (int level = 1; level <= kLayouts; ++level) {
        for (const std::uint32_t seed : {1, 2, 3}) {
            EXPECT_THAT(Session("dunk", {.level = level, .seed = seed}).Play(Intent::Win), EndedAsMeant());
        }
    }
    const Attempt miss = Session("dunk", {.level = 3}).Play(Intent::Lose);
    EXPECT_THAT(miss, EndedAsMeant());
    EXPECT_EQ(miss.coins, 0);
}

// A flip into a balloon may knock the ragdoll back onto the bat, as it does on levels 2 and 4; the loser must flip
// again, and be in the water within the minute. Level 1's hoop stands where every flip goes: it plays on to level 2.
TEST(Dunk, TheLoserFlipsAgainUntilTheRagdollFallsInTheWater) {
    for (const int level : {1, 2, 4}) {
        for (const std::uint32_t seed : {555, 90417}) {
            Session game("dunk", {.level = level, .seed = seed});
            // Both attempts share one Session, so the second has to work on the scene that the
            // first miss reloaded.
            for (int attempt = 1; attempt <= 2; ++attempt) {
                const Attempt miss = game.Play(Intent::Lose, 60);
                EXPECT_EQ(miss.outcome, Attempt::kReload) << miss.Name() << ", attempt " << attempt;
                EXPECT_THAT(miss, EndedAsMeant());
            }
        }
    }
}

TEST(Dunk, LeftAloneTheRagdollStaysOnTheFlipper) {
    Session game("dunk", {.level = 2});
    // Two seconds let the ragdoll settle before its place becomes the baseline for the next
    // thirty.
    game.RunFor(2);
    const Vec3 lying = Scene::Find("Hips")->Position();
    game.RunFor(30);
    EXPECT_EQ(Scene::LoadCount(), 1);
    EXPECT_THAT(Scene::Find("Hips")->Position(), IsAt(lying, 0.05f));
    EXPECT_FALSE(DunkPlayer::Instance().item->IsActive());
}

TEST(Dunk, TheWinnerHangsFromTheHoopInOnePieceAndComesToRest) {
    for (const std::uint32_t seed : {1, 2, 3, 4}) {
        Session game("dunk", {.seed = seed});
        game.PlayToResult(Intent::Win);
        game.RunFor(2);
        const DunkPlayer& player = DunkPlayer::Instance();
        const Vec3 hand = player.rController->Owner().Position();
        EXPECT_THAT(hand, IsAt(player.targetHand->Position(), 0.01f));
        // A hand held at the hoop could still be torn from the arm, so the forearm must be close
        // to it too.
        EXPECT_LT(Distance(hand, Scene::Find("ForearmR")->Position()), 0.35f);
        EXPECT_LT(Scene::Find("Hips")->Position().y, hand.y - 0.6f);
        EXPECT_LT(Length(Scene::Find("Hips")->Get<Body>()->Velocity()), 0.7f);
        EXPECT_FALSE(player.item->Parent());
    }
}

TEST(Dunk, RestingOnTheRaftWinsAndTheWaterCannotTakeThatBack) {
    Session game("dunk", {.level = 2});
    game.RunFor(1);
    PutRagdollAt(Scene::Find("Raft")->Position() + kUp * 1.5f);
    game.RunFor(2);
    // Two seconds on the raft are not yet a win; it has to come within the four that follow.
    EXPECT_NE(GameManager::CurrentPhase(), GamePhase::SUCCESS);
    ASSERT_TRUE(game.RunUntil([] { return GameManager::IsPhase(GamePhase::SUCCESS); }, 4));

    PutRagdollAt(Scene::Find("Deadzone")->Position());
    game.RunFor(1);
    EXPECT_EQ(Scene::LoadCount(), 1);
}

}  // namespace
}  // namespace DunkGame
