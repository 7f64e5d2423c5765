/*
 * Runs the built programs through the shell, as a user would, and checks their exit status and
 * what they print. Run does this in a temporary folder that serves as working, runtime and data
 * folder at once, so a test leaves nothing outside it. Output and errors go to separate files
 * there and are read back into out and err, which hold only the latest run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Catalog.h"
#include "support/TempFolder.h"

namespace Tarvo {
namespace {

using testing::HasSubstr;

class ProgramsTest : public testing::Test {
protected:
    /// Runs a command of build/bin with no display, and gives its exit status.
    int Run(const std::string& command, std::string_view input = "") {
        folder.Write("in", input);
        // The programs are looked for in the folder of this test's own executable, and PATH is set
        // to that folder alone, so an installed copy cannot be run by mistake.
        const std::filesystem::path bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        const std::string line = fmt::format(
            "cd '{0}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='{0}' "
            "XDG_DATA_HOME='{0}' PATH='{1}' {2} <in >out 2>err",
            folder.Path().string(), bin.string(), command);
        const int status = std::system(line.c_str());
        out = folder.Read("out");
        err = folder.Read("err");
        // The shell's result packs the exit status with other bits, and this takes it out.
        return WEXITSTATUS(status);
    }

    TempFolder folder;
    std::string out, err;
    // An empty catalogue gives an empty name, since calling front() on it would be undefined.
    const std::string game = Catalog().empty() ? "" : Catalog().front().name;
};

TEST_F(ProgramsTest, EveryMistakeEndsWithOneLineAndAFailingStatus) {
    // Each command comes with a text that its message must contain, so that the user learns what
    // to do next and not only that something is wrong.
    const std::pair<std::string, const char*> cases[] = {
        {"tarvo chess", "--list"},
        {"tarvo --fast", "--help"},
        {"tarvo --size 540", "540x960"},
        {"tarvo --size 0x960", "540x960"},
        {"tarvo --frames -1", "--frames"},
        {"tarvo --data-dir", "--data-dir"},
        {"tarvo " + game, "display"},
        {"playtest", "name a game"},
        {"playtest chess --stdin", "--list"},
        {"playtest " + game, "--player"},
        {"playtest " + game + " --player best", "win, lose or random"},
        {"playtest " + game + " --player win --stdin", "either"},
        {"playtest " + game + " --player win --level 99999999999", "--level"},
        {"playtest " + game + " --player win --seconds nan", "--seconds"},
    };
    for (const auto& [command, advice] : cases) {
        SCOPED_TRACE(command);
        // The shell itself reports 127 for a program it cannot find, so a missing program does not
        // pass as a refused command.
        EXPECT_THAT(Run(command), testing::AnyOf(1, 2));
        EXPECT_THAT(err, HasSubstr(advice));
        // Exactly one line break, and nothing on the output, where another program might take it
        // for a result.
        EXPECT_EQ(std::ranges::count(err, '\n'), 1) << err;
        EXPECT_EQ(out, "");
    }
}

TEST_F(ProgramsTest, ListHelpAndVersionNeedNoDisplay) {
    std::string names;
    for (const CatalogEntry& entry : Catalog()) names += entry.name + "\n";
    EXPECT_EQ(Run("tarvo --list"), 0);
    // The list is compared as a whole: one name to a line, in the catalogue's order, with nothing
    // before or after.
    EXPECT_EQ(out, names);
    EXPECT_EQ(Run("tarvo --help"), 0);
    EXPECT_THAT(out, HasSubstr("--data-dir"));
    EXPECT_EQ(Run("tarvo --version"), 0);
    EXPECT_THAT(out, testing::MatchesRegex("tarvo [0-9.]+\n"));
}

TEST_F(ProgramsTest, PlaytestKeepsProgressOnlyInAFolderThatItIsGiven) {
    const std::string mash = "playtest " + game + " --player random --seconds 0.5";
    EXPECT_EQ(Run(mash + " --level 7 --data-dir saved"), 0) << err;
    // No level is given this time, so the 7 can only come from what the first run stored. Half a
    // second is too short to end the level, hence the outcome "NONE".
    Run(mash + " --data-dir saved");
    EXPECT_THAT(out, HasSubstr(R"("level":7,"seed":1,"outcome":"NONE")"));

    // The same pair without a data folder: the second run starts at level 1 again. The last check
    // looks in the temporary folder because XDG_DATA_HOME points there.
    Run(mash + " --level 7");
    Run(mash);
    EXPECT_THAT(out, HasSubstr(R"("level":1,)"));
    EXPECT_FALSE(std::filesystem::exists(folder / "tarvo"));
}

TEST_F(ProgramsTest, PlaytestAnswersOnStdout) {
    EXPECT_EQ(Run("playtest " + game + " --stdin", "step 2\nfind Nothing\n"), 0) << err;
    // One line of answer for each of the two commands, the second also telling what was found. The
    // dots at the line starts stand for braces, which have a meaning of their own in a regular
    // expression.
    EXPECT_THAT(out, testing::MatchesRegex(".\"phase\":[^\n]*\n.\"phase\":[^\n]*\"found\"[^\n]*\n"));
}

}  // namespace
}  // namespace Tarvo
