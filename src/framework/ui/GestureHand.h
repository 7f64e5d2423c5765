#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace Tarvo {

/// A pointing hand that shows a gesture over and over, about its object's position.
class GestureHand final : public Component {
public:
    Ref<Object> finger;  ///< The child that moves; its origin is the fingertip.
    Ref<Object> touch;   ///< The mark under the fingertip, which grows while the finger is down.
    float reach = 170;   ///< Pixels from the middle of a swipe to its end.

    /// "tap", "hold", "up", "down", "left", "right", "sideways" or "circle".
    void SetTrigger(std::string_view gesture);
    const std::string& Gesture() const { return gesture_; }

    void OnFrame() override;

private:
    std::string gesture_ = "tap";
    float time_ = 0;
};

}  // namespace Tarvo
