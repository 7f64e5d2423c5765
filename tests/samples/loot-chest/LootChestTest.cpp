/*
 * Plays the loot chest scene with keys and taps and checks that each of its three boxes opens in
 * its own way. The first opens to a bump, the second to Space with the player beside it, and the
 * third to a tap. The fixture steps the game once before it collects the boxes, and the tests rely
 * on the order in which they are found.
 */
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "samples/loot-chest/LootBox.h"
#include "support/Playtest.h"

namespace LootChestSample {
namespace {

using namespace Playtest;

class LootChests : public testing::Test {
protected:
    LootChests() {
        game.Step();
        boxes = Scene::FindAll<LootBox>();
    }

    void Hold(Key key, float seconds) {
        InputFeed::KeyDown(key);
        game.RunFor(seconds);
        InputFeed::KeyUp(key);
        // Half a second more lets the player stop and the box react before a test looks at it.
        game.RunFor(0.5f);
    }

    void WalkInto(const LootBox& box) {
        Scene::Find("Player")->SetPosition(box.Owner().Position() + kForward * 2.0f);
        Hold(Key::Up, 1);
    }

    void TapOn(const LootBox& box) {
        Tap(game, Vec2(Camera::Main().WorldToScreen(box.Owner().Position() + kUp * 0.5f)));
    }

    Session game{"loot-chest"};
    std::vector<Ref<LootBox>> boxes;
};

TEST_F(LootChests, ABumpOpensTheFirstWhichGivesItsLootOnlyOnce) {
    std::vector<std::string> log;
    Log::SetSink([&](Log::Level, std::string_view line) { log.emplace_back(line); });
    // Chances of 0 and 1 take luck out of these two entries, so the log can be compared line by
    // line.
    boxes[0]->boxContents[1].dropChance = 0;
    boxes[0]->boxContents[2].dropChance = 1;

    for (int visit = 0; visit < 2; ++visit) {
        WalkInto(*boxes[0]);
        EXPECT_TRUE(boxes[0]->isOpen());
        Hold(Key::Down, 0.5f);
        EXPECT_FALSE(boxes[0]->isOpen());
    }
    EXPECT_THAT(log, testing::ElementsAre("You got Star", "You got Gem"));
    // The sink above refers to the local log, so it has to be replaced before the log goes out of
    // scope; the session outlives the test body.
    Log::SetSink([](Log::Level, std::string_view) {});
}

TEST_F(LootChests, TheOthersOpenOnlyInTheirOwnWays) {
    Hold(Key::Space, 0.1f);
    TapOn(*boxes[1]);
    WalkInto(*boxes[1]);
    EXPECT_FALSE(boxes[1]->isOpen());
    Hold(Key::Space, 0.1f);
    EXPECT_TRUE(boxes[1]->isOpen());

    WalkInto(*boxes[2]);
    Hold(Key::Space, 0.1f);
    EXPECT_FALSE(boxes[2]->isOpen());
    // Steps back first, so that the tap has to work with the player away from the box.
    Hold(Key::Down, 1);
    TapOn(*boxes[2]);
    EXPECT_TRUE(boxes[2]->isOpen());
}

}  // namespace
}  // namespace LootChestSample
