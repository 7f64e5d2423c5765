/*
 * Shapes a tween's progress into a share of the way, as pure arithmetic without state. Progress at
 * or beyond either end is answered before a curve is chosen, so the formulas only see values
 * strictly between 0 and 1.
 */
#include "engine/tweens/Ease.h"

#include "engine/math/Scalar.h"

namespace Tarvo {
namespace {

float WindUp(float t) {
    constexpr float kOvershoot = 1.70158f;  // Goes a tenth too far.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three bounces, each a quarter as high as the last.
float Bounces(float t) {
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float halfWidth) {
        // Neighbouring arcs meet at 1 and dip by halfWidth squared between, here to 0.75, 0.9375
        // and 0.984375.
        return 1 - halfWidth * halfWidth + (x - middle) * (x - middle);
    };
    if (x < 1) return x * x;
    if (x < 2) return arc(1.5f, 0.5f);
    if (x < 2.5f) return arc(2.25f, 0.25f);
    return arc(2.625f, 0.125f);
}

}  // namespace

float Eased(Ease ease, float progress) {
    // OutElastic's formula would give about 1.0005 at the end; this line makes it land on 1.
    if (progress <= 0 || progress >= 1) return Clamp01(progress);
    const float t = progress, left = 1 - progress;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::InBack: return WindUp(t);
        case Ease::OutBack: return 1 - WindUp(left);
        case Ease::OutBounce: return Bounces(t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f);
    }
    return t;
}

}  // namespace Tarvo
