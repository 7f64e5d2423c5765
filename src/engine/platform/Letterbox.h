#pragma once

#include "engine/core/Screen.h"

namespace Tarvo {

/// Where the screen lies in a window: as large as fits, and centred.
struct Letterbox {
    explicit Letterbox(glm::ivec2 windowPixels) : window(windowPixels) {
        const Vec2 room = Vec2(window) / Screen::Size();
        size = glm::max(glm::ivec2(glm::round(Screen::Size() * std::min(room.x, room.y))), 1);
        lowerLeft = (window - size) / 2;
    }

    /// `place` runs from (0, 0) at the window's upper left to (1, 1). Places in the bars fall outside the screen.
    Vec2 ToScreen(Vec2 place) const {
        const Vec2 pixel = Vec2(place.x, 1 - place.y) * Vec2(window);
        return (pixel - Vec2(lowerLeft)) / Vec2(size) * Screen::Size();
    }

    glm::ivec2 window, lowerLeft, size;
};

}  // namespace Tarvo
