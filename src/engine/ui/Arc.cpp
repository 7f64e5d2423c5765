/*
 * Hands its shape and the widget's colour to the painter as one sector.
 */
#include "engine/ui/Arc.h"

#include "engine/ui/Painter.h"

namespace Tarvo {

void Arc::Paint(Painter& painter) const {
    painter.Sector(shape, color);
}

}  // namespace Tarvo
