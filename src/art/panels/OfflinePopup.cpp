/*
 * Builds the popup that reports offline earnings and lets the player claim them. OfflineUI gets
 * the label for the amount, and the button calls back into it.
 */
#include "art/motion/Idle.h"
#include "art/motion/PopIn.h"
#include "art/panels/Panels.h"
#include "framework/ui/OfflineUI.h"

namespace Tarvo::Art {

void AddOfflinePopup(Object& canvas) {
    Object& screen = AddGroup(canvas, "OfflineUI");
    auto& popup = screen.Add<OfflineUI>();
    AddBackdrop(screen);

    Object& card = AddCard(screen, {}, {840, 860}).Owner();
    card.Add<PopIn>();
    Ui::AddLabel(card, {0, 335}, "Welcome back!", InkText(84));
    Ui::AddLabel(card, {0, 245}, "Earned while you were away", InkText(46)).color = kWhite.WithAlpha(0.6f);
    // Rocks the bag six degrees to either side, over the default two seconds.
    Ui::AddIcon(card, {0, 85}, "💰", 200).Owner().Add<Idle>(IdleMotion{.rock = {0, 0, 6}});
    popup.textRewards = Ui::AddLabel(card, {0, -100}, "", InkText(120, 700));
    // The lambda holds a Ref because the local reference is gone by the time of a click.
    Ui::AddButton(card, "Claim", {0, -290}, {640, 170}, kMint, "Claim").onClick = [popup = Ref(popup)] {
        popup->ClaimOfflineEarnins(1);
    };
}

}  // namespace Tarvo::Art
