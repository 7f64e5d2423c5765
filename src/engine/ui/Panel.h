#pragma once

#include <optional>

#include "engine/ui/Widget.h"

namespace Tarvo {

/// The 2B2D42 of outlines and dark type.
inline constexpr Color kOutlineInk = Color::Hex(0x2B2D42);
/// A corner radius that makes a pill, or a circle of a square.
inline constexpr float kFullyRound = 1e6f;

/// Lengths are in pixels. Outline and lip lie inside the panel's size, the shadow outside it.
struct PanelStyle {
    float radius = 40;
    std::optional<Color> bottomColor;  ///< Makes a gradient, with the widget's colour at the top.
    float outline = 0;
    Color outlineColor = kOutlineInk;
    float lip = 0;     ///< A darker edge along the bottom.
    float shadow = 0;  ///< How far below the panel its shadow falls.
    float shadowSoftness = 0;
    Color shadowColor = kOutlineInk.WithAlpha(0.25f);
    float softness = 0;  ///< The width of the blur round the edge, for glows.
    bool modal = false;  ///< Catches the pointer.
};

/// A rounded rectangle, a pill or a circle.
class Panel : public Widget {
public:
    PanelStyle style;

    explicit Panel(Vec2 pixels = {100, 100}, Color fill = kWhite, PanelStyle look = {})
        : Widget(pixels, fill), style(look) {}

    bool Catches() const override { return catchesPointer || style.modal; }
    void Paint(Painter& painter) const override { PaintSunk(painter, 0); }

protected:
    /// With the face pushed `depth` pixels down over the lip.
    void PaintSunk(Painter& painter, float depth) const;
};

}  // namespace Tarvo
