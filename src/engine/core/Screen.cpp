/*
 * Keeps the screen's height in a service and derives it from the window's proportions.
 */
#include "engine/core/Screen.h"

#include "engine/core/Error.h"
#include "engine/core/Service.h"

namespace Tarvo::Screen {
namespace {

struct Shape {
    float height = kDefaultHeight;
};

}  // namespace

float Height() {
    return Service<Shape>().height;
}

void SetShape(int width, int height) {
    if (width <= 0 || height <= 0) Fail("a screen of {}x{} pixels has no area", width, height);
    // The width stays at 1080: a 1170x2532 window gives 1080 * 2532 / 1170 = 2337.2, rounded to
    // 2337.
    Service<Shape>().height = std::round(kWidth * static_cast<float>(height) / static_cast<float>(width));
}

}  // namespace Tarvo::Screen
