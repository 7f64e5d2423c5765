#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Object.h"

namespace VantileGame {
using namespace Tarvo;

/// Turns its object under a drag, each frame about the one world axis that suits the pointer's movement best.
class DragRotate final : public Component {
public:
    float scale = 1;  ///< Degrees per pixel.

    void OnFrame() override {
        const Vec2 degrees = Pointer::Delta() * scale;
        if (!Pointer::Held() || degrees == Vec2(0)) return;
        if (std::abs(degrees.x) > std::abs(degrees.y)) {
            Owner().Turn(kUp, -degrees.x);
        } else {
            Owner().Turn(kRight, degrees.y);
        }
    }
};

}  // namespace VantileGame
