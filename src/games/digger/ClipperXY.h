#pragma once

#include "gameplay/terrain/CircleBrush.h"

namespace DiggerGame {

/// The drill's brush, which cuts the upright terrain once a frame.
class ClipperXY final : public Tarvo::CircleBrush {
public:
    void OnFrame() override {
        if (isRealTime) Clip();
    }
};

}  // namespace DiggerGame
