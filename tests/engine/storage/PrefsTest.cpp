/*
 * Tests the preferences store against what can happen to it on a player's machine: restarts,
 * writers from outside, a killed process, two processes at once, damaged files and places that
 * can't be written. An Engine that can be ended and begun again stands for a new process, and real
 * forked processes are used where one must die or lose its rights. Log lines are gathered in a
 * list, so each test can also say which warnings it expects. Children report through their exit
 * status or a pipe, since they share no memory with the test.
 */
#include "engine/storage/Prefs.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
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

namespace fs = std::filesystem;

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class PrefsTest : public testing::Test {
protected:
    /// As a new process would.
    void Restart(const std::filesystem::path& dataFolder) {
        // Ends the engine before, if there is one, and then builds the new one. The list is
        // cleared afterwards so that lines logged by the old engine don't count.
        engine.emplace();
        warnings.clear();
        // Set before the data folder is named, so that a warning about the folder is caught. The
        // level is ignored: any logged line counts as a warning.
        Log::SetSink([this](Log::Level, std::string_view line) { warnings.emplace_back(line); });
        DataFolder::Use(dataFolder);
    }
    void Restart() { Restart(folder.Path()); }

    /// Runs `work` on the store in a process of its own, which fails if it gives a warning.
    pid_t Fork(const std::function<void()>& work) {
        // The engine has to go before the fork, because an SQLite connection must not be carried
        // into a child process.
        engine.reset();
        const pid_t child = fork();
        if (child != 0) return child;
        Restart();
        work();
        // Leaves without running destructors or the rest of the test program. No warnings give
        // status 0, which is what the parent checks for.
        _exit(Count(warnings));
    }

    // Returns the raw status and not the exit code: 0 means a normal exit with code 0, and a
    // killed process can be told with WIFSIGNALED.
    static int WaitFor(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    /// The ways that writing fails which hold for root too, who ignores access rights.
    enum class Unwritable { FullDisk, ReadOnlyFolder };

    // The first two numbers are read from the store before anything is set; the third is read back
    // after the level was raised by one.
    struct Played {
        int level = 0, coins = 0, levelOnceSet = 0;
        std::vector<std::string> warnings;
    };

    /// Plays on the store in `data` in a process of its own that cannot write there, as a level won would.
    Played PlayUnwritable(Unwritable way, const fs::path& data) {
        // Done before the fork, while this process still has the right to change the modes.
        if (way == Unwritable::ReadOnlyFolder) SetModes(data, 0444, 0555);
        int channel[2];
        EXPECT_EQ(pipe(channel), 0);
        engine.reset();
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            // Comes before the store is opened, so that opening meets the failure too. It can't be
            // undone for a process that gives up root, hence the child.
            CannotWrite(way);
            Restart(data);
            const int level = Prefs::GetInt("level", 1), coins = Prefs::GetInt("coins");
            Prefs::SetInt("level", level + 1);
            std::string report = fmt::format("{} {} {}", level, coins, Prefs::GetInt("level"));
            for (const std::string& warning : warnings) report += "\n" + warning;
            // The limit on file size doesn't apply to a pipe, so the report gets through. A
            // partial write gives status 1.
            _exit(write(channel[1], report.data(), report.size()) == Count(report) ? 0 : 1);
        }
        // While this end stayed open here, the reading below would never come to an end.
        close(channel[1]);
        std::string report;
        char buffer[256];
        // Reads to the end before waiting for the child, which could otherwise block on a full
        // pipe while the parent waits for it.
        for (ssize_t got = 0; (got = read(channel[0], buffer, sizeof buffer)) > 0;) report.append(buffer, got);
        close(channel[0]);
        EXPECT_EQ(WaitFor(child), 0);
        SetModes(data, 0644, 0755);

        Played played;
        std::istringstream lines(report);
        // A report looks like "3 80 4" followed by one line for each warning. Skipping the white
        // space moves past the first line break, so that no empty warning is read.
        lines >> played.level >> played.coins >> played.levelOnceSet >> std::ws;
        for (std::string line; std::getline(lines, line);) played.warnings.push_back(line);
        return played;
    }

    static void CannotWrite(Unwritable way) {
        if (way == Unwritable::FullDisk) {
            // A write that would make a file longer then fails as it does on a full disk.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit size{};
            getrlimit(RLIMIT_FSIZE, &size);
            // Only the soft limit is lowered. With the signal ignored, a write past it returns an
            // error instead of killing the process.
            size.rlim_cur = 0;
            setrlimit(RLIMIT_FSIZE, &size);
        } else if (geteuid() == 0) {
            constexpr uid_t kNobody = 65534;
            // The group goes first, since a process that is no longer root may not change it.
            // Real, effective and saved ids all change, so there is no way back.
            if (setresgid(kNobody, kNobody, kNobody) != 0 || setresuid(kNobody, kNobody, kNobody) != 0) _exit(2);
        }
    }

    // Serves to lock and to unlock. Mode 0555 still lets the owner list the folder and change the
    // modes of its files, so the second call can undo the first.
    void SetModes(const fs::path& data, mode_t files, mode_t folders) const {
        chmod(folder.Path().c_str(), 0755);  // so that somebody other than its maker may look inside
        chmod(data.c_str(), folders);
        for (const fs::directory_entry& entry : fs::directory_iterator(data)) chmod(entry.path().c_str(), files);
    }

    static std::vector<std::string> NamesIn(const fs::path& data) {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
            names.push_back(entry.path().filename());
        }
        // A folder is listed in no particular order, and the tests compare names in order.
        std::ranges::sort(names);
        return names;
    }

    // Opens a connection of its own beside the engine's, as another program would. The table has
    // to exist already.
    void RunSql(const char* sql) const {
        sqlite3* database = nullptr;
        sqlite3_open((folder / "prefs.db").c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }

    // Members are destroyed from the last to the first: the engine ends while the list that its
    // log lines go to and the folder with its database still exist.
    TempFolder folder;
    std::vector<std::string> warnings;
    std::optional<Engine> engine;
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossRestartsUntilDeleted) {
    Restart(folder / "not/yet/made");
    Prefs::SetInt("lowest", INT_MIN);
    Prefs::SetString("digits", "133000000000000000");
    // The key would break a statement put together from text, and the empty value must stay
    // distinct from a missing one.
    Prefs::SetString("it's'); --", "");

    Restart(folder / "not/yet/made");
    EXPECT_EQ(Prefs::GetInt("lowest"), INT_MIN);
    EXPECT_EQ(Prefs::GetString("digits"), "133000000000000000");
    EXPECT_EQ(Prefs::GetString("it's'); --", "missing"), "");
    // A value read as the other type counts as missing, even where the text consists of digits.
    EXPECT_EQ(Prefs::GetInt("digits", 7), 7);
    EXPECT_EQ(Prefs::GetString("lowest", "other"), "other");

    Prefs::DeleteAll();
    EXPECT_EQ(Prefs::GetInt("lowest", 1), 1);
    // Shows that the deletion reached the file and not only the values in memory.
    Restart(folder / "not/yet/made");
    EXPECT_EQ(Prefs::GetInt("lowest", 1), 1);
}

TEST_F(PrefsTest, ValuesFromOutsideShowInTheNextFrameAndSaturate) {
    Restart();
    EXPECT_EQ(Prefs::GetInt("big"), 0);
    // 1 << 40 is far above INT_MAX and -1e99 far below INT_MIN, so both end at the limit. A blob
    // and a NULL are neither number nor text and give the fallback, and a row without a key must
    // do no harm.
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
            // Each value is set before it is sent, so whatever the parent has read was already in
            // the store.
            do {
                Prefs::SetInt("count", ++value);
            } while (write(channel[1], &value, sizeof value) > 0);
        });
        close(channel[1]);
        int confirmed = 0;
        for (int seen = 1; read(channel[0], &confirmed, sizeof confirmed) > 0; ++seen) {
            // Kills after 37 values in the first round and after 370 in the tenth. The loop then
            // reads what is still in the pipe, so the last value sent is the one compared.
            if (seen == round * 37) kill(child, SIGKILL);
        }
        close(channel[0]);
        ASSERT_TRUE(WIFSIGNALED(WaitFor(child)));

        Restart();
        // The kill can fall between setting a value and sending it, which leaves the store one
        // ahead.
        EXPECT_THAT(Prefs::GetInt("count"), testing::AnyOf(confirmed, confirmed + 1));
        EXPECT_THAT(warnings, IsEmpty());
    }
}

TEST_F(PrefsTest, TwoProcessesStartAndWriteAtOnce) {
    const auto countUp = [](const char* key) {
        for (int i = 1; i <= 500; ++i) Prefs::SetInt(key, i);
    };
    // Nothing has opened the store yet, so the two processes also compete to create it. Each has
    // its own key, which makes both final values certain.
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
    // Read once the engine has closed the database, so that the file is complete in itself.
    const std::string sound = folder.Read("prefs.db");
    // The cases share one folder and must run in this order, because the files set aside earlier
    // are what lead to the names with -2 and -3. The last one keeps its beginning intact and is
    // spoilt only in its final 4096 bytes.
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

TEST_F(PrefsTest, ProgressThatCannotBeWrittenIsPlayedOnUnsavedAndKept) {
    // Level 3 and 80 coins, as a store whose writer quit and as one whose writer was killed with its log unmerged.
    Restart();
    Prefs::SetInt("level", 3);
    Prefs::SetInt("coins", 80);
    const auto copyInto = [&](const fs::path& data) {
        fs::create_directory(data);
        for (const char* name : {"prefs.db", "prefs.db-wal", "prefs.db-shm"}) {
            if (fs::exists(folder / name)) fs::copy_file(folder / name, data / name);
        }
    };
    // Copied while the engine still runs, so the log comes along as a killed writer would leave
    // it. Closing the last connection merges the log, which makes the later copy the clean one.
    copyInto(folder / "killed");
    engine.reset();
    copyInto(folder / "quit");

    for (const Unwritable way : {Unwritable::FullDisk, Unwritable::ReadOnlyFolder}) {
        for (const char* writer : {"quit", "killed"}) {
            SCOPED_TRACE(
                fmt::format("{} on {}", writer, way == Unwritable::FullDisk ? "a full disk" : "a read-only folder"));
            // A fresh copy for each pair, such as quit-0 or killed-1, so that no case sees what
            // another one did.
            const fs::path data = folder / fmt::format("{}-{}", writer, static_cast<int>(way));
            fs::copy(folder / writer, data);
            const std::string stored = folder.Read(data.filename().string() + "/prefs.db");

            const Played played = PlayUnwritable(way, data);
            EXPECT_EQ(played.level, 3);
            EXPECT_EQ(played.coins, 80);
            EXPECT_EQ(played.levelOnceSet, 4);
            EXPECT_THAT(played.warnings, ElementsAre(HasSubstr("play goes on unsaved")));

            EXPECT_TRUE(folder.Read(data.filename().string() + "/prefs.db") == stored);
            EXPECT_THAT(NamesIn(data), Not(Contains(HasSubstr("damaged"))));
            Restart(data);
            // Still 3: the level 4 lived only in the memory of the child.
            EXPECT_EQ(Prefs::GetInt("level"), 3);
            EXPECT_EQ(Prefs::GetInt("coins"), 80);
            EXPECT_THAT(warnings, IsEmpty());
            engine.reset();
        }
    }
}

TEST_F(PrefsTest, ADamagedStoreThatCannotBeWrittenIsLeftWhereItIs) {
    for (const Unwritable way : {Unwritable::FullDisk, Unwritable::ReadOnlyFolder}) {
        const fs::path data = folder / fmt::format("{}", static_cast<int>(way));
        fs::create_directory(data);
        folder.Write(data.filename().string() + "/prefs.db", "this is no database at all");

        const Played played = PlayUnwritable(way, data);
        EXPECT_EQ(played.level, 1);
        EXPECT_EQ(played.levelOnceSet, 2);
        EXPECT_THAT(played.warnings, ElementsAre(HasSubstr("damaged")));
        // Both checks demand exactly one warning, so the same line has to contain both phrases.
        EXPECT_THAT(played.warnings, ElementsAre(HasSubstr("left as it is")));
        EXPECT_THAT(NamesIn(data), ElementsAre("prefs.db"));
        EXPECT_EQ(folder.Read(data.filename().string() + "/prefs.db"), "this is no database at all");
    }
}

TEST_F(PrefsTest, AnUnwritableFolderWarnsOnceAndPlayGoesOn) {
    folder.Write("file", "");
    // A plain file stands where a folder is needed, so nothing can be made below it, not even by
    // root.
    Restart(folder / "file/below");
    Prefs::SetInt("level", 4);
    EXPECT_EQ(Prefs::GetInt("level"), 4);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("unsaved")));
}

}  // namespace
}  // namespace Tarvo
