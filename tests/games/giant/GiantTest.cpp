/*
 * Drives the giant game from its intro to its finish and checks what the stacked cars are worth on
 * the way. Most tests start play with StartWith, which stacks a chosen number of cars, and some
 * then use SkipToFinish to jump close to the line. Hits arrive from the running game or from
 * direct calls to OnHurt, and the outcome is read from the stack count and the GameManager phase.
 */
#include "engine/core/Time.h"
#include "games/giant/Car.h"
#include "games/giant/Giant.h"
#include "games/giant/GiantGameManager.h"
#include "games/giant/scene/Layouts.h"
#include "support/Playtest.h"

namespace Tarvo::Playtest {
namespace {

constexpr int kApeLevel = 2, kRobotLevel = 3;

/// Starts play at rest, with the first `count` parked cars stacked.
Car& StartWith(Session& game, int count) {
    game.Step(3);
    Tap(game, Screen::Center());
    const std::vector<Ref<Object>> parked = Scene::FindAllTagged("Item");
    // The scene must hold at least `count` parked cars, as at() throws when there are fewer.
    for (int i = 0; i < count; ++i) Car::Instance().AddCar(*parked.at(i));
    return Car::Instance();
}

/// Leaves a clear road, with the car at rest this far short of the finish line.
void SkipToFinish(Car& car, float distance) {
    for (const char* tag : {"Trap", "Item"}) {
        for (const Ref<Object>& object : Scene::FindAllTagged(tag)) object->SetActive(false);
    }
    car.Owner().SetPosition(WithZ(car.Owner().Position(), Scene::Find("FinishLine")->Position().z - distance));
}

TEST(Giant, EveryLayoutCanBeWonAndLost) {
    // The number of layouts is read at the end of the first pass, while a game is loaded. Starting
    // it at 1 lets that pass run; with three layouts the loop then goes on to level 3.
    for (int level = 1, layouts = 1; level <= layouts; ++level) {
        for (const std::uint32_t seed : {1, 2}) {
            EXPECT_THAT(Session("giant", {.level = level, .seed = seed}).Play(Intent::Win), EndedAsMeant());
        }
        Session game("giant", {.level = level});
        EXPECT_THAT(game.Play(Intent::Lose), EndedAsMeant());
        layouts = Count(GiantGame::LoadLayouts());
    }
}

TEST(Giant, AfterTheIntroTheLaserWrecksAnIdleCarInFiveSeconds) {
    Session game("giant");
    game.RunFor(1);
    EXPECT_TRUE(Ui::VisibleButtons().empty());
    ASSERT_TRUE(game.RunUntil([] { return GameManager::IsPhase(GamePhase::MAIN_MENU); }, 5));
    StartWith(game, 0);
    // The two waits bracket the five seconds: still playing after 4.8, wrecked by 5.2.
    game.RunFor(4.8f);
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::GAME);
    game.RunFor(0.4f);
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::FAILURE);
}

TEST(Giant, TheColumnShieldsTheCarFromAfarButNotFromAbove) {
    Session game("giant", {.level = kApeLevel});
    Car& car = StartWith(game, 2);
    // Six seconds would wreck an idle car without a stack, so two cars left means that the column
    // took the laser without loss.
    game.RunFor(6);
    EXPECT_EQ(car.StackedCount(), 2);
    SkipToFinish(car, 4);
    game.RunFor(5);
    EXPECT_EQ(car.StackedCount(), 1);
}

TEST(Giant, HitsCostOneCarASecondAndThenThePlayersOwn) {
    Session game("giant", {.level = kApeLevel});
    Car& car = StartWith(game, 2);
    const Ref<Object> back = car.propCars[1], front = car.propCars[2];
    // Two hits at the same moment cost one car: the stack goes from 2 to 1, and the front car
    // slides back into the first place. The next hit takes that car and play goes on; the one
    // after finds no stack and ends the game at once, without a step.
    car.OnHurt(back);
    car.OnHurt();
    game.RunFor(1.1f);
    ASSERT_EQ(car.StackedCount(), 1);
    EXPECT_EQ(back->tag, "Untagged");
    EXPECT_NEAR(front->Position().z, car.stackPos->Position().z + car.dist, 0.01f);
    car.OnHurt();
    game.RunFor(1.1f);
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::GAME);
    car.OnHurt();
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::FAILURE);
}

TEST(Giant, OneCarIsEnoughAtTheSlowMotionFinishAndNoneIsNot) {
    for (const int cars : {0, 1}) {
        Session game("giant", {.level = kRobotLevel});
        SkipToFinish(StartWith(game, cars), 20);
        // The finger is never lifted, so the car is driven for the rest of the run.
        InputFeed::Down(Screen::Center());
        ASSERT_TRUE(game.RunUntil([] { return Time::Scale() == 0.2f; }, 4));
        game.RunFor(8);
        EXPECT_EQ(GameManager::CurrentPhase(), cars > 0 ? GamePhase::SUCCESS : GamePhase::FAILURE);
        EXPECT_EQ(Scene::Find<Giant>()->newPieces.empty(), cars == 0);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST(Giant, CrashStaysWithinTheChildren) {
    for (const int children : {0, 7, 50, 80}) {
        Session game("giant", {.level = kRobotLevel});
        game.Step(3);
        const Ref<Giant> giant = Scene::Find<Giant>();
        // A root of its own leaves just these bricks to count: 7 children give 7 bodies, 80 give
        // 50.
        giant->root = Scene::Add("Bricks");
        for (int i = 0; i < children; ++i) giant->root->AddChild("Brick");
        giant->Crash();
        EXPECT_EQ(Count(giant->root->GetAllBelow<Body>()), std::min(children, 50));
    }
}

}  // namespace

}  // namespace Tarvo::Playtest
