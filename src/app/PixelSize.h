#pragma once

#include "engine/core/Screen.h"

namespace Tarvo {

struct PixelSize {
    int width = 0, height = 0;
};

/// A portrait window gives the screen its shape. In any other the usual screen stands between black bars.
inline void FitScreenTo(PixelSize window) {
    if (window.height > window.width) Screen::SetShape(window.width, window.height);
}

}  // namespace Tarvo
