#pragma once

#include "engine/scene/Object.h"

namespace Tarvo {

class Animator;

/// Drives its Body, if it has one, along world z while the finger is down, and follows the drag sideways. The body
/// coasts on when the finger lifts.
class SlideMoveH final : public Component {
public:
    float dashSpeed = 4;     ///< Units per second.
    float scale = 1;         ///< World units per pixel.
    float bounds = 2.5f;     ///< x stays within this of 0.
    Ref<Animator> animator;  ///< Optional. Has the bool "Walk".

    void OnFrame() override;
    void OnLateFrame() override;
};

}  // namespace Tarvo
