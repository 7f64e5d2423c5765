/*
 * Tests the shared game state: phases and their listeners, coins, levels, upgrade costs and
 * offline earnings, and also the shortening of big numbers. The state is reached through static
 * calls and is partly mirrored in Prefs, so some tests read the stored value as well as the live
 * one. Time comes from a simulated clock that the fixture installs, so hours pass with a call to
 * Skip.
 */
#include "framework/GameManager.h"

#include "engine/core/Clock.h"
#include "engine/storage/Prefs.h"
#include "framework/BigNumberExpress.h"
#include "framework/Constants.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace Tarvo {
namespace {

using namespace std::chrono_literals;
using enum GamePhase;

class GameManagerTest : public EngineTest {
protected:
    GameManagerTest() { Clock::Replace(clock); }

    // Listeners get the new phase in both arguments, which the check in the callback pins down.
    // The returned component is the handle by which a test unsubscribes or destroys the listener.
    static Component& Listen(std::function<void(GamePhase)> hear) {
        Component& owner = Scene::Add("listener").Add<Probe>();
        GameManager::Subscribe(owner, [hear = std::move(hear)](GamePhase from, GamePhase to) {
            EXPECT_EQ(from, to);
            hear(to);
        });
        return owner;
    }

    std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>(Clock::TimePoint(1'700'000'000s), 1);
    std::vector<GamePhase> heard;
};

TEST_F(GameManagerTest, ADecidedAttemptStaysDecided) {
    Listen([&](GamePhase phase) { heard.push_back(phase); });
    // The repeated GAME and the EMPTY go unheard. Once FAILURE is heard, SUCCESS, PRE_END and
    // END_SHOT are ignored until MAIN_MENU opens a new attempt, which SUCCESS then decides.
    for (const GamePhase phase :
         {GAME, GAME, EMPTY, FAILURE, SUCCESS, PRE_END, END_SHOT, MAIN_MENU, SUCCESS, FAILURE}) {
        GameManager::ChangePhase(phase);
    }
    EXPECT_THAT(heard, testing::ElementsAre(GAME, FAILURE, MAIN_MENU, SUCCESS));
}

TEST_F(GameManagerTest, ANestedChangeIsHeardFirstAndGoneListenersHearNothing) {
    Listen([](GamePhase phase) {
        // This change runs inside the delivery of GAME, so the later listener hears SUCCESS before
        // GAME. The last phase heard can therefore be stale, and CurrentPhase is the one to rely
        // on.
        if (phase == GAME) GameManager::ChangePhase(SUCCESS);
    });
    Listen([&](GamePhase phase) { heard.push_back(phase); });
    Listen([](GamePhase) { FAIL(); }).Owner().Destroy();
    GameManager::Unsubscribe(Listen([](GamePhase) { FAIL(); }));
    Frames();
    GameManager::ChangePhase(GAME);
    EXPECT_THAT(heard, testing::ElementsAre(SUCCESS, GAME));
    EXPECT_EQ(GameManager::CurrentPhase(), SUCCESS);
}

TEST_F(GameManagerTest, CostsFollowTheCurveAndSaturate) {
    constexpr int kMost = std::numeric_limits<int>::max();
    const std::pair<int, int> costs[] = {{1, 1},    {2, 3},    {3, 5},    {10, 23},     {20, 61},
                                         {40, 198}, {41, 225}, {50, 824}, {109, kMost}, {kMost, kMost}};
    for (const auto& [level, cost] : costs) EXPECT_EQ(GameManager::UpgradeCost(level), cost) << "level " << level;

    // Three billion exceeds the largest int, so the balance is clamped to it, and raising the top
    // level must not wrap round to a negative one.
    GameManager::SetCoins(3e9f);
    GameManager::SetCurrentLevel(kMost);
    GameManager::RaiseLevel();
    EXPECT_EQ(Prefs::GetInt(Constants::Coins), kMost);
    EXPECT_EQ(GameManager::CurrentLevel(), kMost);
}

TEST_F(GameManagerTest, AnyStoredLevelFallsInsideATable) {
    // The index is level - 1 modulo the table size, kept non-negative: -4 gives -5, which is 1
    // modulo 3. For the smallest int, level - 1 is -2147483649, a multiple of 3 that no longer
    // fits an int.
    const std::pair<int, int> indexes[] = {{1, 0}, {3, 2},  {4, 0},
                                           {0, 2}, {-4, 1}, {std::numeric_limits<int>::min(), 0}};
    for (const auto& [level, index] : indexes) {
        GameManager::SetCurrentLevel(level);
        EXPECT_EQ(GameManager::LevelIndex(3), index) << "level " << level;
    }
}

TEST_F(GameManagerTest, CoinsLoseTheirFractionsAndOutlastAWipe) {
    GameManager::SetCoins(5);
    // The fraction is dropped at each addition, so ten times 1.5 adds 10 and not 15, and 5 becomes
    // 15. The wipe clears Prefs but not the live balance, so 16 is refused and paying 1 stores 14.
    for (int i = 0; i < 10; ++i) GameManager::AddCoins(1.5f);
    Prefs::DeleteAll();
    EXPECT_FALSE(GameManager::Spend(16));
    EXPECT_TRUE(GameManager::Spend(1));
    EXPECT_EQ(Prefs::GetInt(Constants::Coins), 14);
}

TEST_F(GameManagerTest, OfflineEarningsAccrueUpToTheCapAndNeverRunBackward) {
    // An unreadable time earns nothing and is replaced by the present one.
    Prefs::SetString(Constants::OfflineTime, "12 o'clock");
    EXPECT_EQ(GameManager::OfflineEarnings(), 0);
    // Counted in 100 ns steps since 1601: 1,700,000,000 s plus the 11,644,473,600 s from 1601 to
    // 1970, times ten million.
    EXPECT_EQ(Prefs::GetString(Constants::OfflineTime), "133444736000000000");

    clock->Skip(90min);
    EXPECT_EQ(GameManager::OfflineEarnings(), 30);
    // At the rate just seen, 30 coins for 90 minutes, 100 hours would bring 2000, so 264 shows the
    // cap at work.
    clock->Skip(100h);
    GameManager::SetOfflineLvl(2);
    EXPECT_EQ(GameManager::OfflineEarnings(), 264);

    GameManager::SetOfflineTime();
    // With the clock set back, the stored time must stay where it was. Had it moved back too, the
    // five hours that follow would be paid.
    clock->Skip(-5h);
    GameManager::SetOfflineTime();
    clock->Skip(5h);
    EXPECT_EQ(GameManager::OfflineEarnings(), 0);
}

TEST(BigNumberExpress, ShortensFromAThousandUp) {
    // The unit is picked before rounding, so 999,999 is 999.999 thousands and prints as 1000.00k.
    // Negative numbers stay unshortened.
    const std::pair<std::int64_t, const char*> cases[] = {{-5000, "-5000"},     {999, "999"},
                                                          {1500, "1.50k"},      {999'999, "1000.00k"},
                                                          {2'500'000, "2.50m"}, {1'000'000'000, "1.00b"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(BigNumberExpress::NumberToExpression(number), text);
}

}  // namespace
}  // namespace Tarvo
