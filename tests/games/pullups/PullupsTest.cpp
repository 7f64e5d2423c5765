/*
 * Plays the pull-up duel, from matchmaking to the final poses, in its cross-button and needle
 * versions. StartDuel loads the duel scene, starts it and holds off the clock; TapAtRest and
 * TapUnderWay then wait for a good or a bad moment and tap once. ReachBurst builds on TapAtRest.
 * Tests also set scores, miss rates and the clock directly to reach a case, so those writes must
 * come after StartDuel.
 */
#include "art/figure/Figure.h"
#include "engine/render/Camera.h"
#include "games/pullups/LoadingUI.h"
#include "games/pullups/PullupsGameManager.h"
#include "games/pullups/scene/TestPullup.h"
#include "support/Playtest.h"

namespace Tarvo::Playtest {
namespace {

using namespace PullupsGame;
using testing::Contains;

PullupsGameManager& Game() {
    return PullupsGameManager::Instance();
}
PullupsPlayer& Me() {
    return *Game().PullupsPlayer;
}
PullupsOpponent& Rival() {
    return *Game().PullupsOpponent;
}
CrossButtons& Target() {
    return *Me().CrossButtons;
}

int Shown(const std::vector<Ref<Object>>& pieces) {
    return static_cast<int>(std::ranges::count_if(pieces, [](const Ref<Object>& piece) { return piece->IsActive(); }));
}

/// Skips the matchmaking, and stops the clock from running out.
void StartDuel(Session& game) {
    Scene::Load(LoadingUI::kDuelScene);
    game.Step(3);
    Click(game, "Start");
    // Tests that need the time to run out set the clock again after this.
    Game().countDown = 1000;
    ASSERT_TRUE(game.RunUntil([] { return Me().activated; }, 1));
}

// A good tap needs the marker in range and within one pixel of its point, and the point not yet
// tapped. Without that last condition, a second call could spend its tap on the same point.
void TapAtRest(Session& game) {
    const auto restsOnItsPoint = [] {
        return Distance(Target().arrow->Position(), Target().nextTarget->Position()) < 1;
    };
    ASSERT_TRUE(game.RunUntil([&] { return Target().inRange && restsOnItsPoint() && !Target().tapped; }, 5));
    Tap(game, Screen::Center());
}

// The reverse of a good tap: the marker is still between points, and the coming point has not been
// used up.
void TapUnderWay(Session& game) {
    ASSERT_TRUE(game.RunUntil([] { return !Target().inRange && !Target().tapped; }, 5));
    Tap(game, Screen::Center());
}

/// Where the sparkles of good taps are on the screen.
std::vector<Vec2> SparklesOnScreen() {
    std::vector<Vec2> places;
    for (const Ref<Object>& sparkle :
         Scene::FindAll([](const Object& object) { return object.name == "Sparkle" && object.IsActiveInScene(); })) {
        places.emplace_back(Camera::Main().WorldToScreen(sparkle->Position()));
    }
    return places;
}

/// Plays on until the marker heads for a point that takes a burst.
void ReachBurst(Session& game) {
    // The limit of 200 taps ends the loop if a burst never comes, and the assertion after it
    // reports that.
    for (int taps = 0; !Me().taptapMode && taps < 200; ++taps) TapAtRest(game);
    ASSERT_TRUE(Me().taptapMode);
    EXPECT_GE(Me().score, 5);
    EXPECT_EQ(Me().pullupsPhrase, 1);
    // Returns while the marker is on its way, so the next TapAtRest waits for the burst point
    // itself.
    ASSERT_TRUE(game.RunUntil([] { return !Target().inRange; }, 1));
}

TEST(Pullups, GoodTimingWinsAndSloppyTimingOrNoneLoses) {
    for (const char* entry : {"pullups", "pullups-needle"}) {
        for (const std::uint32_t seed : {1, 2, 3})
            EXPECT_THAT(Session(entry, {.seed = seed}).Play(Intent::Win), EndedAsMeant());
        EXPECT_THAT(Session(entry).Play(Intent::Lose), EndedAsMeant());

        Session game(entry);
        StartDuel(game);
        // Nobody taps, and the run lasts just longer than the five seconds on the clock.
        Game().countDown = 5;
        game.RunFor(5.1f);
        EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::FAILURE);
    }
}

TEST(Pullups, TheMatchedRivalReturnsInEveryDuel) {
    Session game("pullups");
    game.RunFor(1.1f);
    EXPECT_THAT(Ui::VisibleTexts(), Contains("Loading.."));
    game.RunFor(1);
    EXPECT_THAT(Ui::VisibleTexts(), Contains("Loading..."));
    // Name and outfit are copied, because the loading scene they come from is replaced by the
    // duel.
    const std::string name = Scene::Find<LoadingUI>()->textName->Text();
    const ClothChoice outfit = Scene::Find<LoadingUI>()->RandomCloth->chosen;
    const Art::Outfit coach = Scene::Find<TestPullup>()->Owner().Get<Art::Figure>()->Wearing();
    EXPECT_EQ(coach.physique, Art::Physique::Strong);
    EXPECT_EQ(coach.skin, Art::kSkinTones[2]);

    for (int duel = 0; duel < 3; ++duel) {
        game.RunFor(1.1f);
        const RandomCloth& cloth = *Rival().RandomCloth;
        EXPECT_EQ(Rival().textScore->Text(), name);
        EXPECT_EQ(cloth.chosen, outfit);
        EXPECT_TRUE(cloth.hairs[outfit.hairIndex]->IsActive());
        EXPECT_EQ(Shown(cloth.clothes) + Shown(cloth.hairs) + Shown(cloth.shoes), 3);
        // The reload begins a new duel, in which the rival must come back with the same name and
        // outfit.
        Scene::Reload();
    }
}

TEST(Pullups, ADrawIsLostAndTheLoserEndsOnTheGroundInSwimwear) {
    // The rival has 7 points, so 7 is a draw, which counts as a loss, and 8 is a win.
    for (const int mine : {7, 8}) {
        Session game("pullups");
        StartDuel(game);
        // Time runs out in the middle of the rival's jump back to the bar.
        Rival().Fall();
        // The fall switches the component off, and it comes back on when the rival returns to the
        // bar. Only then does the clock go to zero.
        ASSERT_TRUE(game.RunUntil([] { return Rival().ShooterAnim->IsEnabled(); }, 4));
        Me().score = mine;
        Rival().score = 7;
        Game().countDown = 0;
        game.RunFor(2);

        const bool won = mine == 8;
        EXPECT_EQ(GameManager::CurrentPhase(), won ? GamePhase::SUCCESS : GamePhase::FAILURE);
        EXPECT_EQ(Rival().Owner().Position().y, Rival().dist3);
        const std::array<const Athlete*, 2> both{&Me(), &Rival()};
        // With 8 points the player is the winner and the rival the loser; with 7 the two indices
        // swap.
        const Athlete &winner = *both[won ? 0 : 1], &loser = *both[won ? 1 : 0];
        EXPECT_EQ(winner.animator->StateName(), "win");
        EXPECT_EQ(loser.animator->StateName(), "Blush");
        EXPECT_EQ(Shown(winner.RandomCloth->bikinis), 0);
        EXPECT_EQ(Shown(loser.RandomCloth->clothes), 0);
        EXPECT_EQ(Shown(loser.RandomCloth->bikinis) + Shown(loser.RandomCloth->panties), 2);
    }
}

TEST(Pullups, FourGoodTapsMakeAPullupWithTheHandsOnTheBar) {
    Session game("pullups");
    StartDuel(game);
    const Object& hand = *Me().Owner().Find("HandR");
    for (const char* state : {"Heave1", "Heave2", "Heave3", "ChinUp"}) {
        // Checked before each tap, so the first three taps may not score and only the fourth
        // completes a pull-up.
        EXPECT_EQ(Me().score, 0);
        EXPECT_LT(Distance(hand.Position(), Me().ShooterAnim->IK_rightHandTarget->Position()), 0.02f);
        TapAtRest(game);
        EXPECT_EQ(Me().animator->StateName(), state);
    }
    const std::vector<Vec2> sparkles = SparklesOnScreen();
    ASSERT_FALSE(sparkles.empty());
    // A sparkle's world position is projected first, while the cross already has its position in
    // pixels.
    for (const Vec2& place : sparkles) {
        EXPECT_LT(Distance(place, Vec2(Target().Owner().Position())), 1) << "under the middle of the cross";
    }
    EXPECT_EQ(Me().textScore->Text(), "You: 1");
    // Together with the four above, this makes eleven good taps in a row.
    for (int i = 0; i < 7; ++i) TapAtRest(game);
    EXPECT_FLOAT_EQ(Target().realSpeed, Target().initSpeed / 3);

    // A second without a tap lets a point pass, which puts the animation back to normal speed.
    game.RunFor(1);
    EXPECT_EQ(Me().animator->speed, 1) << "a point went by untapped";
}

TEST(Pullups, AnEarlyTapUsesUpItsPointAndTheFourthMissIsAFall) {
    Session game("pullups");
    StartDuel(game);
    TapAtRest(game);
    TapUnderWay(game);
    EXPECT_THAT(Ui::VisibleTexts(), Contains("MISS"));
    game.RunUntil([] { return Target().inRange; }, 1);
    // The early tap has used up this point, so tapping on arrival is a second miss. The two taps
    // under way that follow are the third, which the player survives, and the fourth, which is the
    // fall.
    Tap(game, Screen::Center());
    EXPECT_EQ(Me().missCount, 2);
    TapUnderWay(game);
    EXPECT_TRUE(Me().activated);
    TapUnderWay(game);
    EXPECT_FALSE(Me().activated);
    EXPECT_EQ(Me().pullupsPhrase, 0);

    // Half a second after the fall the player is at the first height, and a second later at the
    // next one, with the cross shown again for another start.
    game.RunFor(0.5f);
    EXPECT_EQ(Me().Owner().Position().y, Me().dist1);
    game.RunFor(1);
    EXPECT_EQ(Me().Owner().Position().y, Me().dist2);
    EXPECT_TRUE(Target().Owner().IsActive());
}

TEST(Pullups, ABurstTakesFourTapsAndFewerAreAFall) {
    Session game("pullups");
    StartDuel(game);
    ReachBurst(game);
    for (int i = 0; i < 3; ++i) TapAtRest(game);
    EXPECT_EQ(Me().pullupsPhrase, 1);
    // Three of the four taps fill three quarters of the image, and the phase changes only with the
    // fourth.
    EXPECT_EQ(Target().taptapImage->fill, 0.75f);
    TapAtRest(game);
    EXPECT_EQ(Me().pullupsPhrase, 2);
    EXPECT_EQ(Me().animator->speed, 3);

    // This also checks that the phase has gone back to 1 since the completed burst.
    ReachBurst(game);
    for (int i = 0; i < 3; ++i) TapAtRest(game);
    // The fourth tap never comes, so the burst must turn into a fall within its time limit.
    EXPECT_TRUE(game.RunUntil([] { return !Me().activated; }, Target().tapDelay2));
}

TEST(Pullups, TheNeedleJudgesOneTapASwing) {
    Session game("pullups-needle");
    StartDuel(game);
    PowerBar& needle = *Me().PowerBar;
    // A stopped needle keeps the angle that each round sets.
    needle.Activated = false;
    // Each entry holds an angle, the running score and the expected speed factor. At -19 and 0 the
    // tap scores and speeds the needle up, at 44 it scores at the initial speed, and at 45 it
    // misses, which ends the turn.
    for (const auto& [angle, score, speed] :
         {std::tuple{-19.0f, 1, 1.4f}, {44.0f, 2, 1.0f}, {0.0f, 3, 1.4f}, {45.0f, 3, 1.0f}}) {
        EXPECT_TRUE(Me().activated);
        needle.angle = angle;
        needle.canPull = true;
        Tap(game, Screen::Center());
        // The second tap of the same swing must be ignored; otherwise the score would run ahead of
        // the table.
        Tap(game, Screen::Center());
        EXPECT_EQ(Me().score, score);
        EXPECT_FLOAT_EQ(needle.rotateSpeed, needle.initSpeed * speed);
    }
    EXPECT_FALSE(Me().activated);
}

TEST(Pullups, TheRivalSlowsByAStepAtEachMissAndFallsAtTheThird) {
    Session game("pullups");
    StartDuel(game);
    Rival().missRate = 0;
    ASSERT_TRUE(game.RunUntil([] { return Rival().score == 3; }, 15));
    EXPECT_EQ(Rival().textScore->Text(), Rival().playerName + ": 3");

    // From here every attempt fails, so the misses follow one another without a pull-up between
    // them.
    Rival().missRate = 1;
    game.RunUntil([] { return Rival().missCount == 2; }, 3);
    EXPECT_FLOAT_EQ(Rival().animator->speed, 2.6f);
    ASSERT_TRUE(game.RunUntil([] { return !Rival().ShooterAnim->IsEnabled(); }, 1));
    // The next start is due five seconds after one motion at the current speed. If dura were 1.3,
    // that would be 5 + 1.3 / 2.6 = 5.5 seconds.
    EXPECT_NEAR(Rival().nextTime - Time::Now(), 5 + Rival().dura / 2.6f, 0.05f);
}

}  // namespace
}  // namespace Tarvo::Playtest
