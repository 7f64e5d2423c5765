#pragma once

namespace Tarvo {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic
};

/// Maps progress in [0, 1] to the share of the way covered. The back and elastic curves overshoot.
float Eased(Ease ease, float progress);

}  // namespace Tarvo
