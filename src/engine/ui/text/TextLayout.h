#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/TextStyle.h"
#include "engine/ui/text/Glyph.h"

namespace Tarvo {

/// The part of a style that decides where letters go. Lengths are in ems.
struct TextFlow {
    Align align = Align::Center;
    float wrapWidth = kInfinity;
    float lineSpacing = 1;

    bool operator==(const TextFlow&) const = default;
};

/// Letters and emoji placed round the text's anchor, in ems.
struct TextLayout {
    static constexpr float kEmojiSize = 1.15f;

    struct Letter {
        Glyph glyph;
        Vec2 pen;
    };
    struct Picture {
        TexturePtr texture;
        Vec2 center;
    };

    std::vector<Letter> letters;
    std::vector<Picture> pictures;
    Vec2 size;
};

TextLayout LayOutText(std::string_view text, const TextFlow& flow);

}  // namespace Tarvo
