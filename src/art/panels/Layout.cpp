/*
 * Builds the pieces that several panels share, each as a child of the given parent and placed
 * relative to it.
 */
#include "art/panels/Layout.h"

#include "art/motion/PopIn.h"

namespace Tarvo::Art {

Panel& AddCard(Object& parent, Vec2 at, Vec2 size) {
    return Ui::AddPanel(parent, at, size, kWhite, {.radius = 64, .shadow = 16, .shadowSoftness = 6});
}

Panel& AddBackdrop(Object& parent) {
    // Oversized, so that no smoothed edge shows at the screen's.
    return Ui::AddPanel(parent, {}, Screen::Size() + Vec2(20), kInk.WithAlpha(0.6f), {.radius = 0, .modal = true});
}

Object& AddBanner(Object& parent, Vec2 at, std::string_view text, Color color) {
    Object& banner =
        Hidden(Ui::AddPanel(parent, at, {880, 180}, color, {.radius = kFullyRound, .lip = 16, .shadow = 12})).Owner();
    Ui::AddLabel(banner, {0, 8}, text, {.size = 88, .maxWidth = 780});
    // The banner is hidden before PopIn is added, so the effect waits until the banner is
    // activated.
    banner.Add<PopIn>();
    return banner;
}

std::vector<Ref<Object>> AddHearts(Object& parent, int count) {
    std::vector<Ref<Object>> hearts;
    for (int i = 0; i < count; ++i) {
        // Hearts are 105 apart and start at -305, so three of them stand at -305, -200 and -95. A
        // count of zero gives an empty list.
        hearts.emplace_back(Ui::AddIcon(parent, Top(95, -305 + 105 * static_cast<float>(i)), "❤️", 96).Owner());
        hearts.back()->name = "Heart";
    }
    return hearts;
}

Object& AddHand(Object& parent, Vec2 at) {
    Object& hand = AddGroup(parent, "Hand", at);
    // The tilt is on an inner object, which leaves the outer one free to be moved or turned
    // without losing it. The icon is offset so that the fingertip, not its middle, lies at the
    // pivot.
    Object& wrist = AddGroup(hand, "Wrist").SetLocalAngles({0, 0, 22});
    Ui::AddIcon(wrist, {8, -88}, "👆", 200);
    return hand;
}

}  // namespace Tarvo::Art
