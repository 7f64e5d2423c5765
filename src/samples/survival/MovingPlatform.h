#pragma once

#include <vector>

#include "samples/survival/PlayerController.h"

namespace SurvivalSample {

/// Goes round its waypoints for ever and carries a player who stands on it. Its object has a solid collider to stand
/// on, a trigger above it that notices the rider, and a mesh whose top is the deck.
class MovingPlatform final : public Component {
public:
    float Speed = 1.5f;  ///< Units per second.
    int mCurrentIndex = 0;
    std::vector<Ref<Object>> Positions;
    Ref<PlayerController> mPlayer;

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerBegin(Collider& other) override;
    void OnTriggerEnd(Collider& other) override;

private:
    /// The height of the deck in the world.
    float Top() const;
};

}  // namespace SurvivalSample
