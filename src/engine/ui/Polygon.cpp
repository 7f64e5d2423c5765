/*
 * Hands its points and the widget's colour to the painter, which draws nothing for fewer than
 * three points.
 */
#include "engine/ui/Polygon.h"

#include "engine/ui/Painter.h"

namespace Tarvo {

void Polygon::Paint(Painter& painter) const {
    painter.Convex(points, color);
}

}  // namespace Tarvo
