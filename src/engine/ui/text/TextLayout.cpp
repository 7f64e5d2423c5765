/*
 * Turns UTF-8 text into positioned glyphs and emoji pictures, in ems round an anchor at the
 * origin. ToSymbols decodes the text and finds a glyph or picture for each symbol, BreakLines cuts
 * the symbols into lines, and Place sets each line down from its pen position. The lines are spans
 * into the symbol vector, so that vector has to outlive them.
 */
#include "engine/ui/text/TextLayout.h"

#include <span>

#include "engine/core/Service.h"
#include "engine/ui/text/EmojiFont.h"
#include "engine/ui/text/Typeface.h"
#include "engine/ui/text/Unicode.h"

namespace Tarvo {

namespace {

/// A letter, a blank or an emoji.
struct Symbol {
    char32_t code = 0;
    Glyph glyph;
    TexturePtr picture;
};

using Line = std::span<const Symbol>;

Symbol ToSymbol(std::u32string_view codes) {
    Typeface& typeface = Service<Typeface>();
    const char32_t code = codes.front();
    // Control characters, the newline among them, get an empty glyph here; further down they would
    // come out as question marks.
    if (code < U' ') return {.code = code};
    // A sequence of several codes, or a code the typeface lacks, is tried as an emoji first.
    // Without a picture, the first code alone stands for the whole sequence.
    if (codes.size() > 1 || !typeface.Has(code)) {
        if (TexturePtr picture = Service<EmojiFont>().Picture(codes)) {
            return {code, {.advance = TextLayout::kEmojiSize}, std::move(picture)};
        }
    }
    return {code, typeface.GlyphOf(code)};
}

std::vector<Symbol> ToSymbols(std::string_view text) {
    const std::u32string codes = DecodeUtf8(text);
    std::vector<Symbol> symbols;
    for (std::u32string_view rest = codes; !rest.empty();) {
        const std::size_t length = SymbolLength(rest);
        symbols.push_back(ToSymbol(rest.substr(0, length)));
        rest.remove_prefix(length);
    }
    return symbols;
}

float Width(Line line) {
    float width = 0;
    for (const Symbol& symbol : line) width += symbol.glyph.advance;
    return width;
}

/// How many symbols go on the first line. A word that is too wide is left whole.
std::size_t FirstLineLength(Line text, float wrapWidth) {
    float width = 0;
    std::size_t lastSpace = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i].code == U'\n') return i;
        width += text[i].glyph.advance;
        if (text[i].code == U' ') {
            // Zero means that no space has been met, so a space at index 0 is no place to break.
            // With advances of 1 and a wrap width of 4, "ab cd" overflows at index 4 and breaks at
            // 2.
            lastSpace = i;
        } else if (width > wrapWidth && lastSpace > 0) {
            return lastSpace;
        }
    }
    return text.size();
}

std::vector<Line> BreakLines(Line text, float wrapWidth) {
    std::vector<Line> lines;
    while (!text.empty()) {
        lines.push_back(text.first(FirstLineLength(text, wrapWidth)));
        // The extra symbol skipped is the space or newline that ended the line. The minimum covers
        // the last line, which has none after it. A trailing newline therefore adds no empty line.
        text = text.subspan(std::min(lines.back().size() + 1, text.size()));
    }
    return lines;
}

float ShareLeftOfAnchor(Align align) {
    if (align == Align::Center) return 0.5f;
    return align == Align::Left ? 0 : 1;
}

void Place(TextLayout& layout, Line line, Vec2 pen) {
    for (const Symbol& symbol : line) {
        if (symbol.picture) {
            const Vec2 center = pen + Vec2(symbol.glyph.advance, Typeface::kCapitalHeight) * 0.5f;
            // The pen is on the baseline, so this centres the emoji on half the height of a
            // capital.
            layout.pictures.push_back({symbol.picture, center});
        } else if (symbol.glyph.cellSize.x > 0) {
            layout.letters.push_back({symbol.glyph, pen});
        }
        pen.x += symbol.glyph.advance;
    }
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFlow& flow) {
    const std::vector<Symbol> symbols = ToSymbols(text);
    const std::vector<Line> lines = BreakLines(symbols, flow.wrapWidth);

    TextLayout layout;
    layout.size.y = static_cast<float>(lines.size()) * flow.lineSpacing;
    // Centres the capitals of the whole block on the anchor. Three lines with a spacing of 1 give
    // baselines of 0.635, -0.365 and -1.365, and the middle line's capitals reach from -0.365 to
    // 0.365.
    float baseline = (layout.size.y - flow.lineSpacing - Typeface::kCapitalHeight) * 0.5f;
    for (const Line line : lines) {
        const float width = Width(line);
        Place(layout, line, {-width * ShareLeftOfAnchor(flow.align), baseline});
        layout.size.x = std::max(layout.size.x, width);
        baseline -= flow.lineSpacing;
    }
    return layout;
}

}  // namespace Tarvo
