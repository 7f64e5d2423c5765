/*
 * Draws a block of text and measures it. Paint and Measure both take the layout in ems from
 * Layout, which calls LayOutText again when the text or the flow has changed, and scale it by
 * PixelsPerEm. Colour and size are no part of the flow, so animating them on unwrapped text reuses
 * the kept layout.
 */
#include "engine/ui/text/TextBlock.h"

#include "engine/ui/Painter.h"

namespace Tarvo {

namespace {

/// Ems. The sheet holds no distances much beyond this.
constexpr float kThickestOutline = 0.14f;
constexpr float kShadowOpacity = 0.45f;

}  // namespace

void TextBlock::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    flow_.reset();
}

Vec2 TextBlock::Measure(const TextStyle& style) const {
    return Layout(style).size * PixelsPerEm(style);
}

void TextBlock::Paint(Painter& painter, const TextStyle& style, Color tint) const {
    const TextLayout& layout = Layout(style);
    const float em = PixelsPerEm(style);
    const Color fill = style.color * tint;
    // Positive y is up, so a drop is subtracted from the pen. Later passes cover earlier ones:
    // shadow, outline, fill, then emoji.
    const auto paintLetters = [&](Color color, float fatten, float drop) {
        for (const auto& [glyph, pen] : layout.letters)
            painter.Letter(glyph, (pen - Vec2(0, drop)) * em, em, color, fatten);
    };

    if (style.outlined) {
        // The ink fades faster than the fill; seen through it, it would turn fading text muddy.
        const float opacity = fill.a * painter.Opacity();
        const Color ink = style.outlineColor * kWhite.WithAlpha(fill.a * opacity * opacity);
        const float outline = std::min(style.outline, kThickestOutline);
        if (style.shadow > 0) paintLetters(ink.WithAlpha(ink.a * kShadowOpacity), outline, style.shadow);
        if (outline > 0) paintLetters(ink, outline, 0);
    }
    paintLetters(fill, 0, 0);
    for (const auto& [texture, center] : layout.pictures) {
        // An emoji keeps its own colours and takes just the opacity of the fill.
        painter.Picture({center * em, Vec2(TextLayout::kEmojiSize * em)}, texture, kWhite.WithAlpha(fill.a));
    }
}

const TextLayout& TextBlock::Layout(const TextStyle& style) const {
    // The wrap width is converted at the style's full size, before any shrinking.
    const bool wraps = style.wrap && style.maxWidth > 0 && style.size > 0;
    const TextFlow flow{style.align, wraps ? style.maxWidth / style.size : kInfinity, style.lineSpacing};
    if (flow_ != flow) {
        layout_ = LayOutText(text_, flow);
        flow_ = flow;
    }
    return layout_;
}

// Shrinks text whose widest line does not fit: 10 ems at size 40 need 400, so a maxWidth of 300
// gives 300 / 10 = 30. Empty text has no width and keeps the style's size, which also avoids a
// division by zero.
float TextBlock::PixelsPerEm(const TextStyle& style) const {
    const float ems = Layout(style).size.x;
    return style.maxWidth > 0 && ems * style.size > style.maxWidth ? style.maxWidth / ems : style.size;
}

}  // namespace Tarvo
