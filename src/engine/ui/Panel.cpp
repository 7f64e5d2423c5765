/*
 * Paints a panel from back to front: shadow, lip, face, outline. All are rounded boxes cut from
 * one rect, whose top is lowered by the depth while its bottom stays put.
 */
#include "engine/ui/Panel.h"

#include "engine/ui/Painter.h"

namespace Tarvo {

namespace {

constexpr float kLipDarkening = 0.24f;

RoundedRect Inset(RoundedRect rect, float pixels) {
    rect.size -= 2 * pixels;
    rect.radius -= pixels;
    return rect;
}

// Moving the centre keeps the other side in place: 20 off the top of a height of 100 leaves -50 to
// 30.
RoundedRect Trimmed(RoundedRect rect, float top, float bottom) {
    rect.size.y -= top + bottom;
    rect.center.y += (bottom - top) * 0.5f;
    return rect;
}

}  // namespace

void Panel::PaintSunk(Painter& painter, float depth) const {
    const RoundedRect whole = Trimmed({.size = size, .radius = style.radius, .softness = style.softness}, depth, 0);
    if (style.shadow != 0 || style.shadowSoftness > 0) {
        RoundedRect shadow = whole;
        shadow.center.y -= style.shadow;
        shadow.softness += style.shadowSoftness;
        // The shadow takes on the widget's alpha, so that it fades along with the panel.
        painter.Box(shadow, style.shadowColor * kWhite.WithAlpha(color.a));
    }

    // The fill ends under the middle of the outline, so that it neither leaves a gap nor bleeds past it.
    const RoundedRect body = Inset(whole, style.outline * 0.5f);
    const Color bottom = style.bottomColor.value_or(color);
    // Half the outline covers the body's lower edge, so that much is added to keep the visible lip
    // at its full height. The lip shrinks by the depth, which lets the face keep its height as it
    // sinks.
    const float lip = style.lip > 0 ? style.lip - depth + style.outline * 0.5f : 0;
    // The lip runs on behind the face, so it also fills the gaps at the face's rounded lower
    // corners.
    if (lip > 0) painter.Box(Trimmed(body, lip, 0), bottom.Darker(kLipDarkening));
    painter.Box(Trimmed(body, 0, lip), color, bottom);

    if (style.outline > 0) {
        RoundedRect outline = whole;
        outline.border = style.outline;
        painter.Box(outline, style.outlineColor);
    }
}

}  // namespace Tarvo
