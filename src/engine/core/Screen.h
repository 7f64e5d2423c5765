#pragma once

#include "engine/math/Vector.h"

/// The portrait screen that games see, whatever the window's size: 1080 pixels wide, origin lower left.
namespace Tarvo::Screen {

inline constexpr float kWidth = 1080;
inline constexpr float kDefaultHeight = 1920;

float Height();
inline Vec2 Size() {
    return {kWidth, Height()};
}
inline Vec2 Center() {
    return Size() * 0.5f;
}

/// Gives the screen the shape of a window of this size. Scenes lay themselves out once, so call it before the first.
void SetShape(int width, int height);

}  // namespace Tarvo::Screen
