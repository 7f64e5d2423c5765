/*
 * Decodes the UTF-8 text and asks the shared emoji font for its picture; empty text gives null
 * without asking.
 */
#include "engine/ui/Emoji.h"

#include "engine/core/Service.h"
#include "engine/ui/text/EmojiFont.h"
#include "engine/ui/text/Unicode.h"

namespace Tarvo {

TexturePtr EmojiTexture(std::string_view emoji) {
    return emoji.empty() ? nullptr : Service<EmojiFont>().Picture(DecodeUtf8(emoji));
}

}  // namespace Tarvo
