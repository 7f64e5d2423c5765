/*
 * Plays runs of the game through Session and checks how the line of animals grows and shrinks. The
 * first test judges whole rounds by the phase they end in. The second follows one line through a
 * pickup and then a crash, so its later checks rest on the state the earlier ones left.
 */
#include "games/animals/Animals.h"

#include "framework/GameManager.h"
#include "support/Playtest.h"

namespace Tarvo::Playtest {
namespace {

Animals& Line() {
    return Animals::Instance();
}

void StartRunning(Session& game) {
    game.Step();
    Tap(game, Screen::Center());
}

TEST(Animals, EveryTrackIsWonByDodgingAndLostByNotSteering) {
    for (int level = 1; level <= 3; ++level) {
        for (const std::uint32_t seed : {1, 2}) {
            EXPECT_THAT(Session("animals", {.level = level, .seed = seed}).Play(Intent::Win), EndedAsMeant());

            Session idle("animals", {.level = level, .seed = seed});
            StartRunning(idle);
            idle.RunUntil([] { return !GameManager::IsPhase(GamePhase::GAME); });
            EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::FAILURE) << "level " << level << ", seed " << seed;
            PressKey(idle, Key::W);
        }
    }
    EXPECT_THAT(Session("animals").Play(Intent::Lose), EndedAsMeant());
}

TEST(Animals, AStrayJoinsAtTheTailAndAHurdleCostsOnlyTheLeader) {
    Session game("animals");
    StartRunning(game);
    Object& stray = Scene::Find("Strays")->Child(0);
    // Only x changes, so the line runs into the stray at the z where the level put it.
    stray.SetPosition(WithX(stray.Position(), 0));

    ASSERT_TRUE(game.RunUntil([] { return Count(Line().animals) == 4; }, 3));
    EXPECT_THAT(Ui::VisibleTexts(), testing::Contains("+1"));
    EXPECT_THAT(stray.Position(), IsAt(Line().animals[2]->Owner().Position() + kBack * Line().gap, 0.01f));

    // Both references are taken before the crash, while the second animal is still second;
    // afterwards it must be the head.
    const Ref<Animal> first = Line().Head(), second = Line().animals[1];
    ASSERT_TRUE(game.RunUntil([] { return Count(Line().animals) < 4; }, 3));
    const float crashZ = first->Owner().Position().z;
    game.RunFor(0.6f);
    EXPECT_EQ(Count(Line().animals), 3);
    EXPECT_TRUE(Line().Head() == second);
    EXPECT_GT(second->Owner().Position().z, crashZ + 1);
    game.RunFor(2.5f);
    // The leader's object outlives the crash itself, as its position is read right after, but must
    // be gone 3.1 s later (0.6 + 2.5).
    EXPECT_FALSE(first);
}

}  // namespace
}  // namespace Tarvo::Playtest
