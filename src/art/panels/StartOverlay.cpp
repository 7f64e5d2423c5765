/*
 * Assembles the screen that waits for the player to begin: a heading with title and hint, a slider
 * that starts hidden, a gesturing hand and a prompt at the bottom. The parts that change later are
 * handed to the TutorialUI, which is created first. The options move the heading and prompt clear
 * of other panels and choose between a real button and a plain label.
 */
#include "art/motion/Idle.h"
#include "art/motion/PopIn.h"
#include "art/panels/Panels.h"
#include "art/panels/Shop.h"

namespace Tarvo::Art {
namespace {

GestureHand& AddGestureHand(Object& overlay, const PanelOptions& options) {
    // handAt is a fraction of the screen, and subtracting the centre turns it into an offset from
    // the middle.
    Object& object = AddGroup(overlay, "Gesture", options.handAt * Screen::Size() - Screen::Center());
    auto& hand = object.Add<GestureHand>();
    hand.touch = Ui::AddPanel(object, {}, {110, 110}, kWhite.WithAlpha(0.45f),
                              {.radius = kFullyRound, .outline = 8, .outlineColor = kWhite})
                     .Owner();
    hand.finger = AddHand(object, {});
    hand.SetTrigger(options.gesture);
    return hand;
}

}  // namespace

TutorialUI& AddStartOverlay(Object& canvas, const PanelOptions& options) {
    Object& overlay = AddGroup(canvas, "TutorialUI");
    auto& tutorial = overlay.Add<TutorialUI>();

    Object& heading = AddGroup(overlay, "Heading", Top(options.progressBar ? 370 : 290));
    heading.Add<PopIn>();
    Ui::AddLabel(heading, {}, options.title, {.size = 150, .color = kTitleColor, .maxWidth = kSafeWidth});
    tutorial.hint =
        Ui::AddLabel(heading, {0, -135}, options.hint, {.size = 54, .maxWidth = kSafeWidth, .outline = 0.1f});
    tutorial.slider = Hidden(Ui::AddSlider(heading, {0, -225}, {600, 50}, kBlue));
    tutorial.hand = AddGestureHand(overlay, options);

    // Above a shop the prompt sits at 520, which is 120 over the top of the cards.
    Object& prompt = AddGroup(overlay, "Prompt", Bottom(options.upgradeShop ? kShopHeight + 120 : 190));
    prompt.Add<Idle>(IdleMotion{.swell = 0.035f, .seconds = 1.3f});
    // Only this branch sets tutorial.button.
    if (options.startButton) {
        Button& start = Ui::AddButton(prompt, "Start", {}, {560, 170}, kMint, "Start");
        start.onClick = TutorialUI::ClickStart;
        tutorial.button = start.Owner();
    } else {
        Ui::AddLabel(prompt, {}, "Tap to start", {.size = 76});
    }
    return tutorial;
}

}  // namespace Tarvo::Art
