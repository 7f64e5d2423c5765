#pragma once

#include "engine/scene/Object.h"

namespace SliceGame {
using namespace Tarvo;

/// Tours its points round and round, heading for the second one first.
class RandomMove final : public Component {
public:
    std::vector<Vec3> Poses;  ///< In the world.
    float speed = 10;
    float stopDistance = 0.1f;
    bool activated = true;

    Vec3 nextPos;
    int index = 0;

    void MoveToNext();

    void OnStart() override { MoveToNext(); }
    void OnFrame() override;
};

}  // namespace SliceGame
