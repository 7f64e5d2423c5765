#pragma once

#include "engine/math/Vector.h"

namespace Tarvo {

/// One letter's place on the sheet of distances.
struct Glyph {
    static constexpr float kTexelsPerEm = 80;

    float advance = 0;  ///< Ems.
    Vec2 offset;        ///< Texels from the pen to the cell's lower left.
    Vec2 cell;          ///< The cell's lower left on the sheet.
    Vec2 cellSize;      ///< Zero for a blank.
};

}  // namespace Tarvo
