/*
 * Turns the fill share into a reveal along one axis or round the centre, and leaves the drawing to
 * the painter. The shares that the mode does not use keep their default of 1, which is fully
 * shown.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Painter.h"

namespace Tarvo {

void Image::Paint(Painter& painter) const {
    Reveal reveal;
    switch (fillMode) {
        case FillMode::Horizontal: reveal.fromLowerLeft.x = fill; break;
        case FillMode::Vertical: reveal.fromLowerLeft.y = fill; break;
        case FillMode::Radial: reveal.clockwise = fill; break;
    }
    painter.Picture({.size = size, .radius = radius}, texture, color, reveal);
}

}  // namespace Tarvo
