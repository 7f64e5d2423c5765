#pragma once

#include "art/Palette.h"
#include "engine/core/Screen.h"
#include "engine/ui/Widgets.h"

/// What the panels have in common. A panel's object sits in the middle of the screen, so its widgets are placed from
/// there, with Top and Bottom holding them to the edges of a screen of any height.
namespace Tarvo::Art {

inline constexpr float kMargin = 40;
inline constexpr float kHalfWidth = Screen::kWidth / 2;
/// The widest that anything may be.
inline constexpr float kSafeWidth = Screen::kWidth - 2 * kMargin;

inline constexpr std::string_view kCoinEmoji = "🪙";
inline constexpr Color kTitleColor = Color::Hex(0xFFE066);
inline constexpr Color kPillColor = kInk.WithAlpha(0.5f);

inline Vec2 Top(float down, float x = 0) {
    return {x, Screen::Height() / 2 - down};
}
inline Vec2 Bottom(float up, float x = 0) {
    return {x, up - Screen::Height() / 2};
}

inline Object& AddGroup(Object& parent, std::string name, Vec2 at = {}) {
    return parent.AddChild(std::move(name), {at, 0});
}

/// Deactivates a widget's or a group's object, and hands it back.
template <class Shown>
Shown& Hidden(Shown& shown) {
    if constexpr (std::is_same_v<Shown, Object>) {
        shown.SetActive(false);
    } else {
        shown.Owner().SetActive(false);
    }
    return shown;
}

/// Dark type, for cards.
inline TextStyle InkText(float size, float maxWidth = 0, Align align = Align::Center) {
    return {.size = size, .color = kInk, .outlined = false, .align = align, .maxWidth = maxWidth};
}

/// A white card with a soft shadow.
Panel& AddCard(Object& parent, Vec2 at, Vec2 size);
/// Dims the whole screen and keeps the pointer from the buttons beneath.
Panel& AddBackdrop(Object& parent);
/// A hidden line of big type on a pill, which pops up when its object is activated. Returns that object.
Object& AddBanner(Object& parent, Vec2 at, std::string_view text, Color color);
/// A row of hearts beside the restart button, left to right.
std::vector<Ref<Object>> AddHearts(Object& parent, int count);
/// The pointing hand, with its fingertip at the new object's origin.
Object& AddHand(Object& parent, Vec2 at);

}  // namespace Tarvo::Art
