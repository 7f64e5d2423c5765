#pragma once

#include "engine/scene/Object.h"

namespace Tarvo {

/// Runs along world z for as long as the finger is down, and steers sideways with the drag.
class SlideMoveSimple final : public Component {
public:
    float moveSpeed = 4;     ///< Units per second.
    float scale = 0.01f;     ///< World units per pixel.
    float moveRange = 3.5f;  ///< x stays within this of 0.
    bool flipX = false;

    void OnFrame() override;
};

}  // namespace Tarvo
