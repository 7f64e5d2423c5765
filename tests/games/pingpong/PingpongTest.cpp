/*
 * Plays table tennis rallies and checks timing, sides, scoring and the path of the ball. Serve
 * goes through Start, taps once and returns when the turn counter reads 2, after the computer's
 * answer; Swing then times the human's reply from that moment. Calling Swing later than that would
 * shift its timing, because it counts from the start of the incoming shot.
 */
#include "framework/ui/InGameUI.h"
#include "games/pingpong/PingpongBall.h"
#include "games/pingpong/PingpongGameManager.h"
#include "support/Playtest.h"

namespace Tarvo::Playtest {
namespace {

using PingpongGame::PingpongBall;
using PingpongGame::PingpongPlayer;
using testing::Contains;

PingpongBall& Ball() {
    return PingpongBall::Instance();
}

PingpongPlayer& Human() {
    return *PingpongGameManager::Instance().Players[PingpongGameManager::kHuman];
}

PingpongPlayer& Computer() {
    return *PingpongGameManager::Instance().Players[PingpongGameManager::kComputer];
}

// The human's points come first, so a first lost point reads "0 : 1".
const std::string& Points() {
    return InGameUI::Instance()._scoreText->Text();
}

void Start(Session& game) {
    game.Step();
    Click(game, "Start");
}

/// Returns as the computer's answer sets out.
void Serve(Session& game) {
    Start(game);
    Tap(game, Screen::Center());
    ASSERT_TRUE(game.RunUntil([] { return Ball().turn == 2; }, 5));
}

/// Swings so many seconds late, and waits for the outcome.
void Swing(Session& game, float late, Vec2 at = Screen::Center()) {
    // The ball's speed is the shot's duration in seconds, so a swing with no lateness comes 0.4
    // seconds before arrival. For a shot of 1.1 seconds, that is a tap at 0.7, and a lateness of
    // 0.22 makes it 0.92.
    game.RunFor(Ball().speed - 0.4f + late);
    Tap(game, at);
    game.RunUntil([] { return !Human().isShooting; }, 1);
}

TEST(Pingpong, GoodTimingWinsAtEveryPaceAndLateSwingsLose) {
    for (const int level : {1, 2, 3, 10, 80}) {
        for (const std::uint32_t seed : {1, 2}) {
            EXPECT_THAT(Session("pingpong", {.level = level, .seed = seed}).Play(Intent::Win), EndedAsMeant());
        }
    }
    Session game("pingpong", {.level = 2});
    game.PlayToResult(Intent::Lose);
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::FAILURE);
    EXPECT_EQ(Points(), "0 : 3");
    EXPECT_EQ(GameManager::currentCoin(), 50);
    game.RunFor(5);
    EXPECT_FALSE(Ball().Owner().IsActive()) << "no serve follows the last point";
}

TEST(Pingpong, NothingHappensBeforeTheFirstServeAndTheLoserServesUnasked) {
    Session game("pingpong", {.level = 2});
    Start(game);
    game.RunFor(5);
    EXPECT_EQ(Ball().turn, 0);

    Tap(game, Screen::Center());
    // Nobody swings after the serve, so the computer's answer wins the point.
    ASSERT_TRUE(game.RunUntil([] { return Points() == "0 : 1"; }, 8));
    Tap(game, Screen::Center());
    EXPECT_FALSE(Human().isShooting) << "a tap in the pause after a lost point";
    EXPECT_TRUE(game.RunUntil([] { return GameManager::IsPhase(GamePhase::FAILURE); }, 20));
    // The counter runs on across points: three points of one serve and one answer each make 6.
    EXPECT_EQ(Ball().turn, 6);
}

TEST(Pingpong, AMissSaysWhy) {
    const std::pair<float, const char*> misses[] = {{-0.25f, "Too early"}, {0.22f, "Too late"}};
    for (const auto& [late, text] : misses) {
        Session game("pingpong");
        Serve(game);
        Swing(game, late);
        // A mistimed swing is no hit, so the counter stays where the computer left it.
        EXPECT_EQ(Ball().turn, 2);
        EXPECT_THAT(Ui::VisibleTexts(), Contains(text));
    }
}

TEST(Pingpong, WithTwoSidesTheTapMustPickTheBallsSide) {
    {
        // The inner block ends this session before the next one begins.
        Session game("pingpong", {.level = 3});
        Human().oneTap = false;
        EXPECT_THAT(game.Play(Intent::Win), EndedAsMeant());
    }
    Session game("pingpong");
    Human().oneTap = false;
    Serve(game);
    // The tap goes to the half of the screen opposite the player's position.
    Swing(game, 0, {Human().pos.x > 0 ? 200 : 880, 500});
    EXPECT_THAT(Ui::VisibleTexts(), Contains("Wong side"));

    // On the middle line, the left is the wrong side and the right is not.
    for (const float tapX : {200, 880}) {
        Session middle("pingpong");
        Human().oneTap = false;
        Human().minDist = 1;  // Short of the middle line from either side.
        // Every aim point moves to x = 0 before the serve, so the computer's answer comes down the
        // middle line.
        for (const Ref<Object>& aim : Computer().targetPos) aim->SetPosition(WithX(aim->Position(), 0));
        Serve(middle);
        Swing(middle, 0, {tapX, 500});
        const auto texts = Ui::VisibleTexts();
        EXPECT_EQ(std::ranges::count(texts, "Wong side"), tapX < 540 ? 1 : 0) << tapX;
    }
}

TEST(Pingpong, TheComputerMissesItsSecondHitOnTheFirstLevelOnly) {
    for (const int level : {1, 2}) {
        Session game("pingpong", {.level = level});
        Serve(game);
        Swing(game, 0);
        // Long enough for the computer to reach its second hit: on level 1 it misses and the human
        // scores, on level 2 the rally goes on with no point.
        game.RunFor(1.8f);
        EXPECT_EQ(Points(), level == 1 ? "1 : 0" : "0 : 0");
    }
}

TEST(Pingpong, ShotsArriveOnTimeAndCurveOutwardsFromTheThirdLevel) {
    for (const int level : {2, 3}) {
        Session game("pingpong", {.level = level});
        // Set on both levels, so that the level alone decides whether the shot curves.
        Computer().curveRate = 1;
        Serve(game);
        EXPECT_FLOAT_EQ(Ball().speed, level == 3 ? Ball().slowSpeed : 1.1f / 1.02f);

        const Vec3 start = Ball().Owner().Position();
        // Where the path's fourth point would lie if the shot went straight from the ball to the
        // player.
        const float straightX = Lerp(start.x, Human().pos.x, Ball().midRatio / 3);
        // A curved shot shifts that point by anchorDist, away from the middle: a start at positive
        // x shifts it further to positive x.
        EXPECT_NEAR(Ball().Spindra->bezierPath().Points()[3].x - straightX,
                    level == 3 ? Sign(start.x) * Ball().anchorDist : 0, 0.01f);
        game.RunFor(Ball().speed);
        EXPECT_LT(Length(Ball().Owner().Position() - Human().pos), 0.3f);
    }
}

}  // namespace
}  // namespace Tarvo::Playtest
