#pragma once

#include "games/snake/Crawler.h"

namespace SnakeGame {

/// Brings the chain to life without moving it: the segments' looks sway, and bounce once the head is cheering, and a
/// tail wags on whichever segment is last.
class Slither final : public Component {
public:
    Slither(Crawler& crawler, Object& tail) : crawler_(crawler), tail_(tail) {}

    void OnLateFrame() override;

private:
    Ref<Crawler> crawler_;
    Ref<Object> tail_;
    Quat tailRotation_ = kNoRotation;
    float phase_ = 0;  ///< Degrees.
    float cheer_ = 0;  ///< 0 to 1.
};

}  // namespace SnakeGame
