#include "playtest/players/RandomPlayer.h"

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

namespace Tarvo::Playtest {
namespace {

constexpr Key kDevelopmentKeys[] = {Key::R, Key::D, Key::N, Key::A};
constexpr Key kWalkingKeys[] = {Key::Left, Key::Right, Key::Up, Key::Down, Key::Space};

/// Samples never leave the first phase.
bool IsGame() {
    return GameManager::CurrentPhase() != GamePhase::EMPTY;
}

}  // namespace

Routine RandomPlayer::Play() {
    while (true) {
        if (luck.Chance(IsGame() ? 0.25f : 0.8f)) ToggleSomeKey();
        if (luck.Chance(0.05f)) InputFeed::Scroll(luck.Float(-3, 3));
        co_await Mash();
        if (luck.Chance(0.3f)) co_await RealSeconds(luck.Float(0, 0.5f));
    }
}

Routine RandomPlayer::Mash() {
    // Drawn one by one, since compilers differ in the order in which they evaluate arguments.
    const Vec2 here = Anywhere();
    const Vec2 there = Anywhere();
    const float share = luck.Float();
    switch (luck.Int(0, 10)) {
        case 0:  // Down and up within one frame.
            finger.Press(here);
            finger.Lift();
            return finger.Glide(here, 0);
        case 1:
        case 2: return finger.Tap(here, share * 0.1f);
        case 3: return finger.Tap(here, share * 2);
        case 4: return finger.Drag(here, there, share * 0.15f);
        case 5: return finger.Drag(here, there, share * 1.5f);
        case 6: return Scribble();
        case 7: return TwoFingers();
        default: return TapSomeButton();
    }
}

Routine RandomPlayer::Scribble() {
    finger.Press(Anywhere());
    for (int strokes = luck.Int(2, 10); strokes > 0; --strokes) {
        const Vec2 to = Near(finger.Position(), 500);
        co_await finger.Glide(to, luck.Float(0.05f, 0.6f));
    }
    finger.Lift();
}

Routine RandomPlayer::TwoFingers() {
    finger.Press(Anywhere());
    InputFeed::Down(Anywhere(), 1);
    co_await finger.Glide(Anywhere(), 0.2f);
    InputFeed::Move(Anywhere(), 1);
    if (luck.Chance(0.5f)) finger.Lift();
    co_await RealSeconds(0.1f);
    InputFeed::Up(1);
    finger.Lift();
}

Routine RandomPlayer::TapSomeButton() {
    const std::vector<Ui::ButtonInfo> buttons = Ui::VisibleButtons();
    if (buttons.empty()) co_return;
    const Ui::ButtonInfo& button = luck.Pick(buttons);
    // Restarting at every chance would keep play from ever getting far.
    if (button.name != "Restart" || luck.Chance(0.03f)) co_await finger.Tap(button.center);
}

void RandomPlayer::ToggleSomeKey() {
    const int keyCount = static_cast<int>(Key::Count);
    for (int index = 0; index < keyCount; ++index) {
        if (Keys::Held(Key{index}) && luck.Chance(0.5f)) InputFeed::KeyUp(Key{index});
    }
    const Key key = luck.Chance(0.3f) ? luck.Pick(kWalkingKeys) : Key{luck.Int(0, keyCount)};
    if (!IsGame() || std::ranges::count(kDevelopmentKeys, key) == 0) InputFeed::KeyDown(key);
}

Vec2 RandomPlayer::Anywhere() {
    // A little beyond the screen, so that the finger also lands on its very edges.
    const Vec2 share{luck.Float(-0.03f, 1.03f), luck.Float(-0.03f, 1.03f)};
    return glm::clamp(share, 0.0f, 1.0f) * Screen::Size();
}

}  // namespace Tarvo::Playtest
