#pragma once

#include <map>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/text/FontFile.h"

namespace Tarvo {

/// The colour emoji font and the pictures taken from it so far.
class EmojiFont {
public:
    EmojiFont();

    /// Null if the font lacks the symbol. A sequence that it does not know gives the picture of its first character.
    TexturePtr Picture(std::u32string_view symbol);

private:
    unsigned GlyphOf(std::u32string_view symbol) const;
    TexturePtr Load(unsigned glyph) const;

    FontFile font_{"truetype/noto/NotoColorEmoji.ttf", "fonts-noto-color-emoji"};
    std::vector<std::uint8_t> substitutions_;
    std::map<std::u32string, TexturePtr, std::less<>> pictures_;
};

}  // namespace Tarvo
