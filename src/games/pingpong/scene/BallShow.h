#pragma once

#include "engine/effects/Trail.h"
#include "games/pingpong/PingpongBall.h"

namespace PingpongGame {

/// What lets the eye and the ear time the ball: a shadow straight beneath it, a trail that changes colour for a curve
/// ball, and the tick and tock of racket and table.
class BallShow final : public Component {
public:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    Ref<PingpongBall> ball_;
    Ref<Trail> trail_;
    Ref<Object> shadow_;
    bool wasStage1_ = false;
};

}  // namespace PingpongGame
