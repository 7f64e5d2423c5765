/*
 * Turns emoji sequences into textures and remembers them by sequence. A sequence is mapped to
 * glyphs, joined into one through the font's GSUB table where that has a ligature, then loaded as
 * a colour bitmap and copied into a square picture.
 */
#include "engine/ui/text/EmojiFont.h"

#include <freetype/freetype.h>
#include <freetype/tttables.h>
#include <freetype/tttags.h>

#include "engine/ui/text/Ligatures.h"
#include "engine/ui/text/Unicode.h"

namespace Tarvo {

namespace {

Color8 Straightened(const unsigned char* premultipliedBgra) {
    const float alpha = premultipliedBgra[3];
    if (alpha == 0) return kClear;
    // Undoes the premultiplication: a byte of 100 under alpha 200 is a channel of 0.5. Alpha 0 has
    // returned above, as it cannot be divided by.
    const auto channel = [&](int i) { return static_cast<float>(premultipliedBgra[i]) / alpha; };
    return Color{channel(2), channel(1), channel(0), alpha / 255};
}

/// Floods the clear pixels with the nearest colours, or filtering would draw a dark rim round the picture.
void BleedColors(Bitmap& bitmap) {
    const int count = Count(bitmap.pixels);
    std::vector<int> queue;
    std::vector<bool> colored(count);
    for (int i = 0; i < count; ++i) {
        colored[i] = bitmap.pixels[i].a > 0;
        if (colored[i]) queue.push_back(i);
    }
    // The queue grows while it is walked, so colours spread in rings from the visible pixels, and
    // the first to arrive wins.
    for (std::size_t done = 0; done < queue.size(); ++done) {
        const int from = queue[done];
        for (const int to : {from - 1, from + 1, from - bitmap.width, from + bitmap.width}) {
            if (to < 0 || to >= count || colored[to]) continue;
            colored[to] = true;
            bitmap.pixels[to] = bitmap.pixels[from];
            // The flooded pixel takes the colour only and stays invisible.
            bitmap.pixels[to].a = 0;
            queue.push_back(to);
        }
    }
}

}  // namespace

EmojiFont::EmojiFont() {
    // Picks the first of the font's fixed bitmap sizes, which has to be done before a glyph is
    // loaded.
    FT_Select_Size(font_.Face(), 0);
    FT_ULong length = 0;
    // Without a buffer this call only reports the table's length. If it fails, `substitutions_`
    // stays empty, no ligature is found, and sequences fall back to their first glyph.
    if (FT_Load_Sfnt_Table(font_.Face(), TTAG_GSUB, 0, nullptr, &length) != 0) return;
    substitutions_.resize(length);
    FT_Load_Sfnt_Table(font_.Face(), TTAG_GSUB, 0, substitutions_.data(), &length);
}

TexturePtr EmojiFont::Picture(std::u32string_view symbol) {
    auto known = pictures_.find(symbol);
    // Null results are stored too, so a symbol that could not be loaded is not tried again.
    if (known == pictures_.end()) known = pictures_.emplace(symbol, Load(GlyphOf(symbol))).first;
    return known->second;
}

unsigned EmojiFont::GlyphOf(std::u32string_view symbol) const {
    std::vector<unsigned> glyphs;
    for (const char32_t code : symbol) {
        // The selector is dropped because the ligature search compares the sequence glyph by
        // glyph.
        if (code != kEmojiSelector) glyphs.push_back(font_.GlyphIndex(code));
    }
    if (glyphs.empty()) return 0;
    const unsigned ligature = glyphs.size() > 1 ? FindLigature(substitutions_, glyphs) : 0;
    return ligature != 0 ? ligature : glyphs.front();
}

TexturePtr EmojiFont::Load(unsigned glyph) const {
    if (glyph == 0 || FT_Load_Glyph(font_.Face(), glyph, FT_LOAD_COLOR) != 0) return nullptr;
    const FT_Bitmap& source = font_.Face()->glyph->bitmap;
    // The copy below reads four bytes a pixel in BGRA order, so other formats are refused.
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA || !source.buffer) return nullptr;

    const int width = static_cast<int>(source.width), height = static_cast<int>(source.rows);
    // Centres the picture in the square: 136 by 128 gives side 136, left 0 and top 131, which
    // leaves 4 clear rows above and below.
    const int side = std::max(width, height), left = (side - width) / 2, top = (side + height) / 2 - 1;
    Bitmap bitmap(side, side);
    for (std::ptrdiff_t row = 0; row < height; ++row) {
        // Rows are stepped by the pitch, which need not equal four times the width.
        const unsigned char* pixel = source.buffer + row * source.pitch;
        for (int x = 0; x < width; ++x, pixel += 4)
            bitmap.At(left + x, top - static_cast<int>(row)) = Straightened(pixel);
    }
    BleedColors(bitmap);
    return std::make_shared<Texture>(std::move(bitmap));
}

}  // namespace Tarvo
