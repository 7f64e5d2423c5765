/*
 * Runs a scripted or random player through a tiny game and checks how the session turns what
 * happens into attempts. Tapper offers one tap height per scene, the toy answers with a win, a
 * loss or a reload, and the test compares the attempt that comes back with the intent it was
 * given. A session keeps its level and scene between calls to Play, so the order of heights and
 * calls within a test matters.
 */
#include "playtest/ToyGame.h"
#include "support/Playtest.h"
#include "support/TempFolder.h"

namespace Tarvo::Playtest {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// On a screen 1920 high, the toy's 3 * y / height gives 2.8, 1.5 and 0.16, so these taps land in
// thirds 2, 1 and 0.
constexpr float kWinning = 1800, kReloading = 960, kLosing = 100;

/// Taps at the next of its heights in each scene.
class Tapper : public ScriptedPlayer {
public:
    explicit Tapper(std::vector<float> heights) : heights_(std::move(heights)) {}

protected:
    Routine Play() override {
        co_await StartGame();
        co_await Reaction();
        // Once the heights run out the routine ends without a tap, which leaves the attempt with
        // no outcome.
        if (next_ < Count(heights_)) co_await finger.Tap({100, heights_[next_++]});
    }

private:
    std::vector<float> heights_;
    int next_ = 0;
};

TEST(SessionTest, AttemptsRunThroughTheResultScreenAndAreJudgedByIntent) {
    Session session(ToyGame::Entry(), {.level = 3});
    Tapper player({kWinning, kLosing, kLosing, kReloading});
    // The level is the one an attempt began on: the win at 3 makes the next row 4, and no later
    // row raises it. The fifth row has no height left, hence NONE.
    const struct {
        Intent intent;
        int level;
        const char* outcome;
        bool asMeant;
    } expected[] = {
        {Intent::Win, 3, "SUCCESS", true},  {Intent::Lose, 4, "FAILURE", true}, {Intent::Win, 4, "FAILURE", false},
        {Intent::Lose, 4, "RELOAD", false}, {Intent::Win, 4, "NONE", false},
    };
    for (const auto& row : expected) {
        const Attempt attempt = session.Play(player, row.intent, 10);
        EXPECT_EQ(std::tuple(attempt.level, attempt.outcome, attempt.asMeant),
                  std::tuple(row.level, row.outcome, row.asMeant));
        EXPECT_GT(attempt.objects, 3);
        EXPECT_GT(attempt.frameMsP99, 0);
    }
}

TEST(SessionTest, AnAttemptMaySpanALobbyAndReloads) {
    struct Stubborn : Tapper {
        using Tapper::Tapper;
        // Anything but a win plays on, so a single attempt takes in the reload, the loss and the
        // win.
        Verdict Judge(const Attempt& attempt) override {
            return attempt.outcome == "SUCCESS" ? Verdict::AsMeant : Verdict::PlayOn;
        }
    } stubborn({kReloading, kLosing, kWinning});
    Tapper plain({kWinning});

    struct Lobby : Component {
        void OnFrame() override { Scene::Load(1); }
    };
    Session session({"match", {[] { Scene::Add("Lobby").Add<Lobby>(); }, ToyGame::Entry().scenes[0]}});
    EXPECT_THAT(session.Play(plain, Intent::Win), EndedAsMeant());
    EXPECT_THAT(session.Play(stubborn, Intent::Win), EndedAsMeant());
    // The loads are the lobby, the toy, the reload after plain's win, and one each for stubborn's
    // middle tap, loss and win.
    EXPECT_EQ(Scene::LoadCount(), 6);
}

TEST(SessionTest, APlayerMayEndAnAttemptWithoutAResultScreenAndPlayAnother) {
    struct Hasty : Tapper {
        using Tapper::Tapper;
        // Holds half a second before the toy adds its Continue button, so the first attempt ends
        // with no reload and the count stays 1.
        bool IsOver() const override { return GameManager::CurrentPhase() == GamePhase::FAILURE; }
    } player({kLosing, kWinning});

    Session session(ToyGame::Entry());
    EXPECT_THAT(session.Play(player, Intent::Lose), EndedAsMeant());
    EXPECT_EQ(Scene::LoadCount(), 1);
    EXPECT_THAT(session.Play(player, Intent::Win), EndedAsMeant());
}

TEST(SessionTest, RandomPlayRepeatsWithItsSeedAndSparesTheDevelopmentKeys) {
    const auto history = [](std::uint32_t seed) {
        Session session(ToyGame::Entry(), {.seed = seed});
        std::string text;
        while (session.Seconds() < 600) {
            const Attempt attempt = session.Play(Intent::Random);
            text += fmt::format("{} {} ", attempt.outcome, attempt.seconds);
        }
        // A development key sets the level to -1000 and a win adds just 1, so a level above 1
        // speaks for no such key having been pressed.
        EXPECT_GT(GameManager::CurrentLevel(), 1);
        return text;
    };
    EXPECT_THAT(history(1), AllOf(history(1), Not(history(2)), HasSubstr("FAILURE"), HasSubstr("RELOAD")));
}

TEST(SessionTest, FailuresSayHowToRepeatThem) {
    Session session(ToyGame::Entry(), {.level = 4, .seed = 9});
    EXPECT_THAT([&] { session.Play(Intent::Win); }, ThrowsMessage<Error>(HasSubstr("toy has no player")));

    // The NaN sits on the child, so the message has to name the child rather than the rocket.
    Scene::Add("Rocket").AddChild("Fin", Vec3(std::nanf("")));
    EXPECT_THAT([&] { session.Play(Intent::Random); },
                ThrowsMessage<Error>(AllOf(HasSubstr("toy, level 4, seed 9"), HasSubstr("\"Fin\""))));
}

TEST(SessionTest, ShotsCoverEverySecondEachPhaseAndTheResultInOrder) {
    const TempFolder folder;
    Tapper player({kWinning});
    Session(ToyGame::Entry(), {.shots = folder / "shots"}).Play(player, Intent::Win);

    // Directory order is unspecified, so the set sorts the names. That is time order while the
    // seconds have one digit; 10.00s would sort before 2.00s.
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folder / "shots")) names.insert(file.path().filename());
    EXPECT_THAT(fmt::format("{}", fmt::join(names, " ")),
                testing::ContainsRegex("0.02s-MAIN_MENU.*1.00s-MAIN_MENU.*GAME.*SUCCESS.*3.00s.*SUCCESS-result.png"));
}

}  // namespace
}  // namespace Tarvo::Playtest
