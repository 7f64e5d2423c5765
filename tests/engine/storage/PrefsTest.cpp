#include "engine/storage/Prefs.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PrefsTest : public testing::Test {
protected:
    /// As a new process would.
    void Restart(const std::filesystem::path& dataFolder) {
        engine.emplace();
        warnings.clear();
        Log::SetSink([this](Log::Level, std::string_view line) { warnings.emplace_back(line); });
        DataFolder::Use(dataFolder);
    }
    void Restart() { Restart(folder.Path()); }

    /// Runs `work` on the store in a process of its own, which fails if it gives a warning.
    pid_t Fork(const std::function<void()>& work) {
        engine.reset();
        const pid_t child = fork();
        if (child != 0) return child;
        Restart();
        work();
        _exit(Count(warnings));
    }

    static int WaitFor(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    void RunSql(const char* sql) const {
        sqlite3* database = nullptr;
        sqlite3_open((folder / "prefs.db").c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }

    TempFolder folder;
    std::vector<std::string> warnings;
    std::optional<Engine> engine;
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossRestartsUntilDeleted) {
    Restart(folder / "not/yet/made");
    Prefs::SetInt("lowest", INT_MIN);
    Prefs::SetString("digits", "133000000000000000");
    Prefs::SetString("it's'); --", "");

    Restart(folder / "not/yet/made");
    EXPECT_EQ(Prefs::GetInt("lowest"), INT_MIN);
    EXPECT_EQ(Prefs::GetString("digits"), "133000000000000000");
    EXPECT_EQ(Prefs::GetString("it's'); --", "missing"), "");
    EXPECT_EQ(Prefs::GetInt("digits", 7), 7);
    EXPECT_EQ(Prefs::GetString("lowest", "other"), "other");

    Prefs::DeleteAll();
    EXPECT_EQ(Prefs::GetInt("lowest", 1), 1);
    Restart(folder / "not/yet/made");
    EXPECT_EQ(Prefs::GetInt("lowest", 1), 1);
}

TEST_F(PrefsTest, ValuesFromOutsideShowInTheNextFrameAndSaturate) {
    Restart();
    EXPECT_EQ(Prefs::GetInt("big"), 0);
    RunSql("INSERT INTO prefs VALUES('big', 1 << 40), ('small', -1e99), ('blob', x'01'), ('null', NULL), (NULL, 1)");
    engine->RunFrame(0.02f);
    EXPECT_EQ(Prefs::GetInt("big"), INT_MAX);
    EXPECT_EQ(Prefs::GetInt("small"), INT_MIN);
    EXPECT_EQ(Prefs::GetString("blob", "none"), "none");
    EXPECT_EQ(Prefs::GetInt("null", 3), 3);
}

TEST_F(PrefsTest, AKilledProcessLosesNothingThatItHadSet) {
    for (int round = 1; round <= 10; ++round) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t child = Fork([&] {
            int value = Prefs::GetInt("count");
            do {
                Prefs::SetInt("count", ++value);
            } while (write(channel[1], &value, sizeof value) > 0);
        });
        close(channel[1]);
        int confirmed = 0;
        for (int seen = 1; read(channel[0], &confirmed, sizeof confirmed) > 0; ++seen) {
            if (seen == round * 37) kill(child, SIGKILL);
        }
        close(channel[0]);
        ASSERT_TRUE(WIFSIGNALED(WaitFor(child)));

        Restart();
        EXPECT_THAT(Prefs::GetInt("count"), testing::AnyOf(confirmed, confirmed + 1));
        EXPECT_THAT(warnings, IsEmpty());
    }
}

TEST_F(PrefsTest, TwoProcessesStartAndWriteAtOnce) {
    const auto countUp = [](const char* key) {
        for (int i = 1; i <= 500; ++i) Prefs::SetInt(key, i);
    };
    const pid_t first = Fork([&] { countUp("first"); });
    const pid_t second = Fork([&] { countUp("second"); });
    EXPECT_EQ(WaitFor(first), 0);
    EXPECT_EQ(WaitFor(second), 0);

    Restart();
    EXPECT_EQ(Prefs::GetInt("first"), 500);
    EXPECT_EQ(Prefs::GetInt("second"), 500);
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndSavingGoesOn) {
    Restart();
    engine.reset();
    const std::string sound = folder.Read("prefs.db");
    const std::pair<const char*, std::string> cases[] = {
        {"prefs.db.damaged", "this is no database at all"},
        {"prefs.db.damaged-2", sound.substr(0, sound.size() / 2)},
        {"prefs.db.damaged-3", sound.substr(0, sound.size() - 4096) + std::string(4096, 'x')},
    };
    for (const auto& [aside, content] : cases) {
        engine.reset();
        folder.Write("prefs.db", content);
        Restart();
        EXPECT_THAT(warnings, ElementsAre(HasSubstr(aside)));
        EXPECT_TRUE(folder.Read(aside) == content);
        EXPECT_EQ(Prefs::GetInt("level", 1), 1);

        Prefs::SetInt("level", 2);
        Restart();
        EXPECT_EQ(Prefs::GetInt("level", 1), 2);
    }
}

TEST_F(PrefsTest, AnUnwritableFolderWarnsOnceAndPlayGoesOn) {
    folder.Write("file", "");
    Restart(folder / "file/below");
    Prefs::SetInt("level", 4);
    EXPECT_EQ(Prefs::GetInt("level"), 4);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("unsaved")));
}

}  // namespace
}  // namespace Tarvo
