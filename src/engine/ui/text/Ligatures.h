#pragma once

#include <cstdint>
#include <span>

namespace Tarvo {

/// The glyph that a font's GSUB table puts in place of exactly this run of two or more glyphs, or 0. A damaged table
/// is never read past its end.
unsigned FindLigature(std::span<const std::uint8_t> gsub, std::span<const unsigned> glyphs);

}  // namespace Tarvo
