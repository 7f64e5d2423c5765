#pragma once

#include <string_view>

#include "engine/render/Texture.h"

namespace Tarvo {

/// The square picture of an emoji, with straight alpha; made once and shared. Null if the font has no such emoji.
TexturePtr EmojiTexture(std::string_view emoji);

}  // namespace Tarvo
