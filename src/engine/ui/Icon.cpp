/*
 * Keeps an emoji's text and its texture in step, and skips painting without a texture, since the
 * base image would draw a plain patch instead.
 */
#include "engine/ui/Icon.h"

#include "engine/ui/Emoji.h"

namespace Tarvo {

Icon::Icon(std::string_view emoji, float pixels) : Image(nullptr, Vec2(pixels)) {
    SetEmoji(emoji);
}

void Icon::SetEmoji(std::string_view emoji) {
    emoji_ = emoji;
    texture = EmojiTexture(emoji_);
}

void Icon::Paint(Painter& painter) const {
    if (texture) Image::Paint(painter);
}

}  // namespace Tarvo
