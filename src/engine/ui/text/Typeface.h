#pragma once

#include <unordered_map>

#include "engine/render/QuadList.h"
#include "engine/ui/text/FontFile.h"
#include "engine/ui/text/Glyph.h"

namespace Tarvo {

/// The one heavy typeface. A letter is put on the sheet of distances when it is first asked for.
class Typeface {
public:
    static constexpr float kCapitalHeight = 0.73f;  ///< Ems.

    bool Has(char32_t code) const { return font_.GlyphIndex(code) != 0; }
    /// A question mark stands in for what the typeface lacks.
    const Glyph& GlyphOf(char32_t code);
    const std::shared_ptr<DistanceSheet>& Sheet() const { return sheet_; }

private:
    Glyph Make(unsigned index);
    /// Returns the lower left of the cell that the distances were given.
    glm::ivec2 Store(const std::vector<float>& distances, glm::ivec2 size);

    FontFile font_{"opentype/mplus/Mplus2-Black.otf", "fonts-mplus"};
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::shared_ptr<DistanceSheet> sheet_ = std::make_shared<DistanceSheet>();
    glm::ivec2 next_{0};  ///< Cells fill the sheet in rows.
};

}  // namespace Tarvo
