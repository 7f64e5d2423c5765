#pragma once

#include "engine/scene/Object.h"

namespace Tarvo {

class Animator;

/// Slides its object along x, at a fixed offset from the finger.
class SlideMove final : public Component {
public:
    float moveRange = 0;     ///< x stays within this of 0.
    float scale = 0.1f;      ///< World units per pixel.
    Ref<Animator> animator;  ///< Optional. Its float "move" is 1 to the right, -1 to the left and 0 once let go.

    void OnEnable() override { anchored_ = false; }
    void OnFrame() override;

private:
    void Drag();

    bool anchored_ = false;  ///< Enabled under a finger, the mover takes that as the touch-down.
    float startPointerX_ = 0, initX_ = 0, lastX_ = 0;
};

}  // namespace Tarvo
