/*
 * Feeds text commands to the playtest console and reads its JSON answers, with a small toy game
 * behind it. The session lives as long as the fixture, so one Send carries on where the last left
 * off, and carriedOut holds the outcome of the latest one only.
 */
#include "playtest/Console.h"

#include "engine/storage/Json.h"
#include "playtest/ToyGame.h"
#include "support/Playtest.h"
#include "support/TempFolder.h"

namespace Tarvo::Playtest {
namespace {

class ConsoleTest : public testing::Test {
protected:
    /// The answer to the last command.
    Json Send(const std::string& commands) {
        std::istringstream in(commands);
        std::stringstream out;
        carriedOut = RunConsole(session, in, out);
        std::vector<std::string> lines;
        for (std::string line; std::getline(out, line);) lines.push_back(line);
        // Every command line gets one line of answer, even a bad one: two commands joined by a
        // newline give 2.
        EXPECT_EQ(Count(lines), std::ranges::count(commands, '\n') + 1);
        return Json::Parse(lines.back(), "answer");
    }

    Session session{ToyGame::Entry()};
    bool carriedOut = false;
};

TEST_F(ConsoleTest, CommandsDriveTheGameAndAnswersDescribeIt) {
    const Json menu = Send("step 1\ndown 540 400\nup\nstep 1");
    EXPECT_EQ(menu["phase"].Text(), "MAIN_MENU");
    EXPECT_EQ(menu["time_scale"].Float(), 1);
    EXPECT_EQ(menu["texts"][0].Text(), "Start");
    ASSERT_EQ(menu["buttons"].Size(), 1);
    EXPECT_EQ(menu["buttons"][0]["name"].Text(), "Start");
    EXPECT_EQ(menu["buttons"][0]["y"].Int(), 400);
    EXPECT_TRUE(menu["buttons"][0]["enabled"].Bool());

    // A press that slides off the button before its release is no click.
    EXPECT_EQ(Send("down 540 400\nstep 1\nmove 540 1500.5\nstep 1\nup\nstep 1")["phase"].Text(), "MAIN_MENU");
    // The release takes effect only in the next frame, so the phase changes with the step that
    // follows.
    EXPECT_EQ(Send("down 540 400\nstep 1\nup")["phase"].Text(), "MAIN_MENU");
    EXPECT_EQ(Send("step 1")["phase"].Text(), "GAME");
    // Key names work in either case, and a leading space or a trailing carriage return does no
    // harm. The key loads the scene a second time.
    EXPECT_EQ(Send("keydown r\nstep 1\n keyup R\r\nstep 5")["loads"].Int(), 2);
    EXPECT_TRUE(carriedOut);
}

TEST_F(ConsoleTest, FindsByNameOrTagAndTakesPictures) {
    const Json ball = Send("step 1\nfind Player")["found"][0];
    EXPECT_EQ(ball["name"].Text(), "Ball");
    EXPECT_THAT(ball["position"].Vec3(), IsAt({0, 0, 5}));
    EXPECT_EQ(ball["screen"].Vec2(), Screen::Center());
    EXPECT_EQ(Send("find Start")["found"][0]["screen"].Vec2(), Vec2(540, 400));
    // The rest of the line is the name, spaces included. Finding nothing gives an empty list, not
    // an error.
    EXPECT_EQ(Send("find No such thing")["found"].Size(), 0);

    const TempFolder folder;
    Send("shot " + (folder / "the menu.png").string());
    EXPECT_THAT(folder.Read("the menu.png"), testing::StartsWith("\x89PNG"));
}

TEST_F(ConsoleTest, ABadCommandIsAnsweredWithAnErrorAndChangesNothing) {
    // The \xFF is not valid UTF-8, yet the answer must still parse as JSON. The last shot fails
    // because /dev/null is no folder.
    for (const char* command : {"jump", "step", "step -1", "step 1x", "down 1", "down nan 1", "move 1 2 3", "keydown",
                                "keyup \xFF", "shot", "shot /dev/null/a.png", "autoplay random"}) {
        EXPECT_TRUE(Send(command).Has("error")) << command;
        EXPECT_FALSE(carriedOut);
    }
    // No time has passed, so not even the malformed steps ran a frame.
    EXPECT_EQ(session.Seconds(), 0);
}

}  // namespace
}  // namespace Tarvo::Playtest
