/*
 * Works out colours from hue, saturation and value, and from places along a gradient.
 */
#include "engine/math/Color.h"

namespace Tarvo {

Color Color::Hsv(float hue, float saturation, float value) {
    const auto channel = [&](float sector) {
        // Pure green, hue 120, gives k = 1, 5 and 3 for the three channels, hence 0, 1 and 0.
        const float k = Wrap(sector + hue / 60, 6);
        return value * (1 - saturation * Clamp01(std::min(k, 4 - k)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

Color Gradient::At(float t) const {
    if (colors.empty()) return kWhite;
    const int last = Count(colors) - 1;
    const float place = Clamp01(t) * static_cast<float>(last);
    const int below = ToInt(place);
    // At t = 1 there is no colour above the last, so the index is capped.
    return Lerp(colors[below], colors[std::min(below + 1, last)], place - static_cast<float>(below));
}

}  // namespace Tarvo
