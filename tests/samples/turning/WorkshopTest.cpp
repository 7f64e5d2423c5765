/*
 * Tests the event dispatcher alone, then plays the game by its buttons and pointer and judges it
 * by the texts in sight. In the first part, listeners add their letters to one shared string,
 * which thus shows both the order and the number of calls. In the others, a Session advances the
 * game, and input takes effect in the steps that follow it.
 */
#include "engine/render/MeshView.h"
#include "samples/turning/CanvasController.h"
#include "samples/turning/PlayerData.h"
#include "support/Playtest.h"

namespace TurningSample {
namespace {

using namespace Playtest;
using testing::Contains;
using testing::IsSupersetOf;

struct Listener final : Component {
    Listener(std::string& into, char mark) : heard(&into), letter(mark) {}
    void Hear(const EventParam&) { *heard += letter; }

    std::string* heard;
    char letter;
};

using TurningEventsTest = EngineTest;

TEST_F(TurningEventsTest, RunInOrderButNeverOnADestroyedObject) {
    constexpr GUIEventID kId = GUIEventID::LetTryAgain;
    std::string heard;
    const auto listen = [&](char letter) {
        return EventHandler::Of<&Listener::Hear>(Scene::Add("Listener").Add<Listener>(heard, letter));
    };
    const EventHandler a = listen('a'), b = listen('b');
    GUIEventDispatcher& events = GUIEventDispatcher::Instance();
    // Returns what was heard and empties the string, so each check sees one notification alone.
    const auto notify = [&] {
        events.NotifyEvent(kId);
        return std::exchange(heard, "");
    };
    // The same handler may be registered twice and is then called twice.
    for (const EventHandler& handler : {a, b, a}) events.RegisterEvent(kId, handler);
    events.RemoveEvent(kId, listen('c'));
    EXPECT_EQ(notify(), "aba");
    // Takes away one entry, the later one: "aba" becomes "ab", not "ba" or "b".
    events.RemoveEvent(kId, a);
    EXPECT_EQ(notify(), "ab");
    a.target->Owner().Destroy();
    Frames();
    EXPECT_EQ(notify(), "b");
    events.ClearEvent();
    EXPECT_EQ(notify(), "");
}

TEST(TurningWorkshop, ThePanelCountsUpAndEndsJustPastTheAccuracy) {
    Session game("turning");
    game.Step();
    GUIEventDispatcher::Instance().NotifyEvent(GUIEventID::StartEvaluating, 0.125f);
    game.Step(11);
    EXPECT_THAT(Ui::VisibleTexts(), Contains("Accuracy: 6%"));
    game.RunFor(1);
    // An eighth of the $500 that full accuracy earns in the next test is 62.5, in keeping with the
    // $63 here.
    EXPECT_THAT(Ui::VisibleTexts(), IsSupersetOf({"Accuracy: 13%", "+ $63"}));
}

TEST(TurningWorkshop, APaintedPiecePaysAndLeadsOnWithoutAFile) {
    Session game("turning");
    game.RunFor(0.5f);
    const auto wall = [] { return Scene::Find("Background")->Get<MeshView>()->material.color; };
    const Color first = wall();
    Click(game, "Gouge");
    Click(game, "Next");
    InputFeed::Down({140, 1000});
    // Twenty moves, from 140 to 900. The step comes first, so that the press is seen before the
    // pointer travels.
    for (float x = 140; x < 940; x += 40) {
        game.Step();
        InputFeed::Move({x, 1000});
    }
    InputFeed::Up();
    game.Step();
    for (int i = 0; i < 3; ++i) Click(game, "Next");  // The third finds it disabled.
    game.RunFor(3.5f);
    EXPECT_THAT(Ui::VisibleTexts(), IsSupersetOf({"Level 1", "Accuracy: 100%", "+ $500", "$500"}));

    Click(game, "Next");
    game.RunFor(0.5f);
    EXPECT_THAT(Ui::VisibleTexts(), IsSupersetOf({"Level 2", "$500"}));
    EXPECT_NE(wall(), first);
    // Nothing is painted this time, so the piece scores 0% and the money stays as it was.
    for (int i = 0; i < 3; ++i) Click(game, "Next");
    game.Step();
    EXPECT_THAT(Ui::VisibleTexts(), IsSupersetOf({"Try again", "Accuracy: 0%", "$500"}));
    EXPECT_TRUE(PlayerData::FilePath().empty());
    EXPECT_FALSE(std::filesystem::exists("player_data.txt"));
}

}  // namespace
}  // namespace TurningSample
