/*
 * Feeds the points to a ribbon at each draw; the ribbon empties itself afterwards, so none carry
 * over.
 */
#include "engine/effects/Line.h"

namespace Tarvo {

void Line::Draw(DrawList& list) {
    for (int i = 0; i < Count(points); ++i) {
        // By index, not distance: three points get 0, 0.5 and 1.
        const float along = InverseLerp(0, Count(points) - 1, i);
        ribbon_.AddPoint(options.local ? TransformPoint(Owner().DrawMatrix(), points[i]) : points[i],
                         Lerp(options.width, options.endWidth.value_or(options.width), along),
                         options.colors.At(along));
    }
    ribbon_.Draw(list, options.material);
}

}  // namespace Tarvo
