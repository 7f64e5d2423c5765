/*
 * Decodes UTF-8 and groups code points into visible symbols. DecodeUtf8 takes one code point after
 * another, and SymbolLength then measures the symbol at the front of the decoded text, so a caller
 * can cut the text up step by step.
 */
#include "engine/ui/text/Unicode.h"

#include <array>
#include <bit>

namespace Tarvo {

namespace {

constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kKeycap = 0x20E3;

bool IsFlagLetter(char32_t code) {
    return code >= 0x1F1E6 && code <= 0x1F1FF;
}

bool IsModifier(char32_t code) {
    const bool skinTone = code >= 0x1F3FB && code <= 0x1F3FF;
    const bool tag = code >= 0xE0020 && code <= 0xE007F;
    return skinTone || tag || code == kEmojiSelector || code == kKeycap;
}

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: none for ASCII, two to four for longer
    // ones. A single one marks a continuation byte with no lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;

    char32_t code = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, so a character that follows a truncated sequence
        // is still decoded.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
        // Each further byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses codes written with more bytes than they need, such as C0 80 for 0.
    constexpr std::array<char32_t, 5> kLowestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kLowestOfLength[length] || code > 0x10FFFF || surrogate ? kReplacementCharacter : code;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += TakeCodePoint(text);
    return codes;
}

std::size_t SymbolLength(std::u32string_view text) {
    // Flag letters pair up from the left, so four in a row make two flags.
    if (text.size() > 1 && IsFlagLetter(text[0]) && IsFlagLetter(text[1])) return 2;
    std::size_t length = 1;
    while (length < text.size()) {
        if (IsModifier(text[length])) {
            ++length;
        } else if (text[length] == kJoiner && length + 1 < text.size()) {
            // The joiner takes the next code along, whatever it is. A joiner at the very end has
            // nothing to join and is left as a symbol of its own.
            length += 2;
        } else {
            break;
        }
    }
    return length;
}

}  // namespace Tarvo
