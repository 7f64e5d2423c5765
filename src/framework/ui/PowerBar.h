#pragma once

#include "framework/Singleton.h"

namespace Tarvo {

/// A needle that swings from side to side. It hides itself when the scene starts, so it must not be part of a panel
/// that is hidden before then.
class PowerBar final : public Singleton<PowerBar> {
public:
    Ref<Object> arrow;
    float rotateSpeed = 180;  ///< Degrees per second.
    float initSpeed = 180;
    float maxAngle = 55;
    float dir = 1;
    float angle = 0;       ///< Degrees; positive is to the left.
    bool canPull = false;  ///< Set at each end of the swing, for whoever reads it to clear.
    bool Activated = true;

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Tarvo
