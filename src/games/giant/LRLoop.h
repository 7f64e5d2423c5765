#pragma once

#include "engine/scene/Object.h"

namespace GiantGame {

using namespace Tarvo;

/// Sweeps an obstacle from side to side across the middle of the road, from a random start.
class LRLoop final : public Component {
public:
    float dist = 2;  ///< It turns back beyond this world x, either side of 0.
    float dir = 1;   ///< 1 to the right, -1 to the left.
    float speed = 5;
    bool rotate = true;
    float rotateSpeed = 700;  ///< Degrees per second about its own x.

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace GiantGame
