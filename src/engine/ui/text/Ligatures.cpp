/*
 * Searches a font's GSUB table for the single glyph that replaces a sequence. The path runs from
 * the lookup list through lookups and subtables to a coverage record, which finds the first glyph,
 * and then to the candidate ligatures, which are compared with the rest. A result of 0 means no
 * match at every level.
 */
#include "engine/ui/text/Ligatures.h"

#include <algorithm>
#include <optional>

namespace Tarvo {

namespace {

constexpr unsigned kLigatureLookup = 4, kExtensionLookup = 7;

/// A record of the table: big-endian 16-bit words, some of which are offsets from its start to other records.
struct Record {
    std::span<const std::uint8_t> bytes;

    unsigned operator[](std::size_t word) const {
        // A word past the end reads as 0, so a list whose count is cut off is taken as empty.
        return 2 * word + 1 < bytes.size() ? bytes[2 * word] << 8 | bytes[2 * word + 1] : 0;
    }
    // An offset past the end gives an empty record.
    Record At(std::size_t offset) const { return {bytes.subspan(std::min(offset, bytes.size()))}; }
    Record Follow(std::size_t word) const { return At((*this)[word]); }
};

/// A glyph's place in a coverage record, which lists either glyphs or ranges of them.
std::optional<unsigned> CoverageIndex(Record coverage, unsigned glyph) {
    const bool ranges = coverage[0] == 2;
    for (unsigned i = 0; i < coverage[1]; ++i) {
        if (ranges) {
            const unsigned first = coverage[2 + 3 * i], last = coverage[3 + 3 * i];
            // Ranges hold a first glyph, a last glyph and the first one's index: for 10 to 20
            // starting at index 5, glyph 12 has index 7.
            if (glyph >= first && glyph <= last) return coverage[4 + 3 * i] + glyph - first;
        } else if (coverage[2 + i] == glyph) {
            return i;
        }
    }
    return std::nullopt;
}

bool Matches(Record ligature, std::span<const unsigned> glyphs) {
    // Word 1 counts the whole sequence, first glyph included, but only the later glyphs are
    // listed, from word 2. The coverage record has already matched the first.
    if (ligature[1] != glyphs.size()) return false;
    for (std::size_t i = 1; i < glyphs.size(); ++i) {
        if (ligature[1 + i] != glyphs[i]) return false;
    }
    return true;
}

unsigned SearchSubtable(Record subtable, std::span<const unsigned> glyphs) {
    const std::optional<unsigned> index = CoverageIndex(subtable.Follow(1), glyphs.front());
    if (!index) return 0;
    // The coverage index picks the set of ligatures that begin with this glyph; the offsets to the
    // sets start at word 3.
    const Record candidates = subtable.Follow(3 + *index);
    for (unsigned i = 0; i < candidates[0]; ++i) {
        if (const Record ligature = candidates.Follow(1 + i); Matches(ligature, glyphs)) return ligature[0];
    }
    return 0;
}

unsigned SearchLookup(Record lookup, std::span<const unsigned> glyphs) {
    const bool extended = lookup[0] == kExtensionLookup;
    for (unsigned i = 0; i < lookup[2]; ++i) {
        const Record entry = lookup.Follow(3 + i);
        if ((extended ? entry[1] : lookup[0]) != kLigatureLookup) continue;
        // An extension entry holds the real type in word 1 and a 32-bit offset in words 2 and 3,
        // high word first: 1 and 16 make 65552.
        const Record subtable = extended ? entry.At(entry[2] << 16 | entry[3]) : entry;
        if (const unsigned glyph = SearchSubtable(subtable, glyphs)) return glyph;
    }
    return 0;
}

}  // namespace

// Needs at least one glyph, since the search reads the first. Lookups are tried in table order and
// the first match wins, whatever script or feature it belongs to.
unsigned FindLigature(std::span<const std::uint8_t> gsub, std::span<const unsigned> glyphs) {
    const Record lookups = Record{gsub}.Follow(4);
    for (unsigned i = 0; i < lookups[0]; ++i) {
        if (const unsigned glyph = SearchLookup(lookups.Follow(1 + i), glyphs)) return glyph;
    }
    return 0;
}

}  // namespace Tarvo
