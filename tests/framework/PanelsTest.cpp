/*
 * Plays a bare mini game through its panels and checks what the player sees and earns. Each
 * fixture test owns a session that builds the scene; taps, clicks and keys drive it, simulated
 * time passes in RunFor, and the outcome is read from the visible texts and from GameManager. An
 * attempt runs from a tap off the UI through a phase change to the result panel, and Continue then
 * leads to a scene reload. The last test works without the fixture, because it needs two sessions
 * one after the other on the same data folder.
 */
#include "art/panels/Panels.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "framework/MiniGame.h"
#include "framework/TimeManager.h"
#include "framework/ui/ProgressBar.h"
#include "support/Playtest.h"
#include "support/TempFolder.h"

namespace Tarvo::Playtest {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class PlainGame final : public Singleton<PlainGame, MiniGame> {
public:
    // A press that lands on a button must not start play; the shop test relies on this.
    PlainGame() : Singleton({.startOn = StartOn::PressOffUI, .hasPlayClock = true}) {}

private:
    // The short wait stands in for an ending animation, so the result panel appears 0.1 s after
    // the attempt is decided.
    Routine GameEndCO() override {
        co_await Seconds(0.1f);
        ShowResult();
    }
};

void BuildPlainGame() {
    Scene::Add("Manager").Add<PlainGame>();
    Art::AddPanels({.title = "Plain", .progressBar = true, .upgradeShop = true, .leaderboard = true});
}

class PanelsTest : public testing::Test {
protected:
    PanelsTest() { game.Step(); }

    // The tap has to come first, since it starts the attempt that the phase change then decides.
    // The 0.6 s outlast the 0.1 s of GameEndCO, so the result is on screen on return. The score of
    // 12.9 is shown as 12.
    void Finish(GamePhase phase) {
        Tap(game, Screen::Center());
        GameManager::SetScore(12.9f);
        GameManager::ChangePhase(phase);
        game.RunFor(0.6f);
    }

    void Continue() {
        // Counted before the clicks, so that a reload during either of them is noticed too.
        const int loads = Scene::LoadCount();
        Click(game, "Continue");
        Click(game, "Continue");
        EXPECT_TRUE(game.RunUntil([loads] { return Scene::LoadCount() > loads; }, 7));
    }

    Session game{CatalogEntry{"plain", {BuildPlainGame}}};
};

TEST_F(PanelsTest, AFailurePaysTheAttemptsCoinsTimesTheBonusAndKeepsTheLevel) {
    GameManager::bonus() = 3;
    Finish(GamePhase::FAILURE);
    // The payout is the product on the panel: 50 x 3 = 150 coins.
    EXPECT_THAT(Ui::VisibleTexts(), IsSupersetOf({"GAME OVER", "12", "Best: 12", "50 x3"}));
    EXPECT_FALSE(PowerBar::Instance().Owner().IsActive());
    Continue();
    EXPECT_EQ(GameManager::Coins(), 150);
    EXPECT_EQ(GameManager::CurrentLevel(), 1);
    EXPECT_EQ(GameManager::Rank(), 19997);
}

TEST_F(PanelsTest, ASuccessPaysWhereTheNeedleStoppedAndClimbsTheBoard) {
    GameManager::SetRank(60);
    Finish(GamePhase::SUCCESS);
    // Stopping the needle just past -35 puts it in the band that pays 30, between 32, which pays
    // 40, and -46, which still pays 30.
    ASSERT_TRUE(game.RunUntil([] { return PowerBar::Instance().angle < -35; }));
    Click(game, "Continue");
    Click(game, "Continue");
    // At 5.5 s the leaderboard is still showing, and within one more second the scene reloads. The
    // load that opened the session is the first of the two counted.
    game.RunFor(5.5f);
    EXPECT_THAT(Ui::VisibleTexts(), IsSupersetOf({"#62", "You"}));
    game.RunFor(1);
    EXPECT_EQ(Scene::LoadCount(), 2);
    EXPECT_EQ(GameManager::Coins(), 30);
    EXPECT_EQ(GameManager::CurrentLevel(), 2);
    EXPECT_EQ(GameManager::Rank(), 50);

    // Signs are mixed because the distance from the middle decides the reward. The pairs close in
    // on the band edges: 5 pays 60 and 6 pays 50, 46 pays 30 and 47 pays 20.
    const std::pair<float, int> bands[] = {{5, 60}, {-6, 50}, {32, 40}, {-46, 30}, {47, 20}};
    for (const auto& [angle, coins] : bands) EXPECT_EQ(GameComplete::RewardAt(angle), coins);
}

TEST_F(PanelsTest, TheShopSellsWhatCanBePaidForWithoutStartingPlay) {
    GameManager::SetCoins(2);
    game.Step();
    // A first upgrade costs 1 and a second 3. The first Speed leaves 1 coin, too little for the
    // second; Offline takes that coin, and Power finds nothing left.
    for (const char* card : {"Speed", "Speed", "Offline", "Power"}) Click(game, card);
    EXPECT_THAT(Ui::VisibleTexts(), IsSupersetOf({"4 bps", "22%", "3"}));
    EXPECT_EQ(GameManager::PowerLevel(), 1);
    EXPECT_EQ(GameManager::Coins(), 0);
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::MAIN_MENU);
}

TEST_F(PanelsTest, RestartingEndsSlowMotionAndTheKeysActOneAFrame) {
    TimeManager::SetTimeScale(0.2f);
    Click(game, "Restart");
    EXPECT_EQ(Scene::LoadCount(), 2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FLOAT_EQ(Time::FixedStep(), 0.02f);

    // A is held down when N is pressed, yet only N acts: the level rises and the coins stay at 0.
    // A has to be released before it can be pressed by itself.
    InputFeed::KeyDown(Key::A);
    PressKey(game, Key::N);
    EXPECT_EQ(GameManager::CurrentLevel(), 2);
    EXPECT_EQ(GameManager::Coins(), 0);
    InputFeed::KeyUp(Key::A);
    PressKey(game, Key::A);
    PressKey(game, Key::D);
    EXPECT_THAT(Ui::VisibleTexts(), Contains("1.00b"));
    EXPECT_EQ(GameManager::CurrentLevel(), 1);
}

TEST_F(PanelsTest, TheClockRunsOnlyInUnpausedPlay) {
    Tap(game, Screen::Center());
    // The game is still paused here, so these 3 seconds must not count. Otherwise the clock would
    // read 1:08 and not 1:05.
    game.RunFor(3);
    PlainGame::Instance().paused = false;
    game.RunFor(65.3f);
    EXPECT_THAT(Ui::VisibleTexts(), Contains("1:05"));
}

TEST_F(PanelsTest, RepeatedFeedbackStartsOverAndCleansUp) {
    InGameUI& hud = InGameUI::Instance();
    const int objects = Scene::ObjectCount();
    // The second round begins while the feedback of the first is still showing.
    for (int i = 0; i < 2; ++i) {
        hud.ShowAddScore("Perfect");
        hud.ShowAddScore2({100, 100, 0}, "+1", 70, false);
        hud.ShowCountDown(0.6f, 4);
        game.RunFor(0.3f);
    }
    EXPECT_THAT(Ui::VisibleTexts(), IsSupersetOf({"Perfect", "+1", "x4"}));
    // Halfway through the second countdown: 0.3 of 0.6 s are left. Had the first one run on, it
    // would have ended by now.
    EXPECT_NEAR(hud.SliderCountDown->value, 0.5f, 0.05f);
    game.RunFor(0.4f);
    EXPECT_THAT(Ui::VisibleTexts(), Not(Contains("Perfect")));
    EXPECT_FALSE(hud.SliderCountDown->Owner().IsActive());
    // The objects made for the feedback have to be gone again, or each repetition would leave some
    // behind.
    EXPECT_EQ(Scene::ObjectCount(), objects);

    ProgressBar::UpdateLevelValue(100);
    // Progress beyond the level's value of 100 stops at the end of the bar.
    ProgressBar::UpdateProgress(120);
    EXPECT_EQ(ProgressBar::Instance().slider->value, 100);
}

TEST_F(PanelsTest, TimedHidesHideTheirWidgetOrOnlyClearItsText) {
    Tap(game, Screen::Center());
    InGameUI& hud = InGameUI::Instance();
    hud.SetHint("Hold to aim");
    hud.ShowComboText(3, false);
    // Both delays are 0.5 s, so the checks at 0.4 s and 0.6 s fall on either side. The hint's
    // widget is switched off, while the combo's stays active with an empty text.
    hud.HideHint(0.5f);
    hud.HideComboText(*hud._comboText, 0.5f);
    game.RunFor(0.4f);
    EXPECT_THAT(Ui::VisibleTexts(), IsSupersetOf({"Hold to aim", "Combo X3"}));
    game.RunFor(0.2f);
    EXPECT_FALSE(hud._hintText->Owner().IsActive());
    EXPECT_EQ(hud._hintText->Text(), "");
    EXPECT_TRUE(hud._comboText->Owner().IsActive());
    EXPECT_EQ(hud._comboText->Text(), "");
}

TEST(Progress, IsKeptForTheNextStartWithOfflineEarningsOnOffer) {
    const TempFolder folder;
    // A temporary session, gone at the end of this statement, so the second one starts from what
    // it left in the folder.
    const Attempt first = Session("vantile", {.dataDir = folder.Path()}).Play(Intent::Win);
    ASSERT_THAT(first, EndedAsMeant());

    const auto threeHoursLater = [] {
        // Moves on from whatever clock is current, so each call adds another 181 minutes. At 30
        // coins per 90 minutes that makes 60 whole coins, with a minute to spare.
        Clock::Replace(std::make_shared<SimulatedClock>(Clock::Current().Calendar() + std::chrono::minutes(181), 1));
    };
    Session second("vantile", {.dataDir = folder.Path(), .prepare = threeHoursLater});
    second.RunFor(0.5f);
    EXPECT_EQ(GameManager::CurrentLevel(), 2);
    EXPECT_EQ(GameManager::HighScore(), 6);
    EXPECT_EQ(GameManager::Coins(), first.coins);
    EXPECT_THAT(Ui::VisibleTexts(), IsSupersetOf({"Claim", "60"}));

    Click(second, "Claim");
    EXPECT_EQ(GameManager::Coins(), first.coins + 60);
    EXPECT_EQ(GameManager::OfflineEarnings(), 0);

    // Only the first scene of a process makes the offer.
    threeHoursLater();
    Click(second, "Restart");
    second.Step();
    EXPECT_THAT(Ui::VisibleTexts(), Not(Contains("Claim")));
}

}  // namespace
}  // namespace Tarvo::Playtest
