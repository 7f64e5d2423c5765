#pragma once

#include <string>
#include <string_view>

namespace Tarvo {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;
/// Asks for the emoji form of the character before it.
inline constexpr char32_t kEmojiSelector = 0xFE0F;

/// Each malformed sequence becomes one kReplacementCharacter.
std::u32string DecodeUtf8(std::string_view text);

/// How many code points at the start of a text that is not empty make one symbol: a flag, a joined emoji, a letter.
std::size_t SymbolLength(std::u32string_view text);

}  // namespace Tarvo
