#pragma once

#include "games/snake/Crawler.h"

namespace SnakeGame {

/// Brings the chain to life without moving it: the segments' looks sway, and bounce once the head is cheering, and a
/// tail wags on whichever segment is last.
class Slither final : public Component {
public:
    /// `link` is the template of a piece of body one unit long, from its origin along z.
    Slither(Crawler& crawler, Object& tail, Object& link) : crawler_(crawler), tail_(tail), link_(link) {}

    void OnLateFrame() override;

private:
    /// A segment that grows during a turn follows at a longer distance: these keep the body in one piece.
    void StretchLinks();

    Ref<Crawler> crawler_;
    Ref<Object> tail_, link_;
    std::vector<Ref<Object>> links_;
    Quat tailRotation_ = kNoRotation;
    float phase_ = 0;  ///< Degrees.
    float cheer_ = 0;  ///< 0 to 1.
};

}  // namespace SnakeGame
