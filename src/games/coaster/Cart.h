#pragma once

#include "gameplay/paths/Spindra.h"

namespace Tarvo {

/// One cart. In the train it has a kinematic Body, and its first child, which holds the model, is what rolls.
class Cart final : public Component {
public:
    bool isHead = false;  ///< Only the head meets pickups, traps and switch walls.
    Ref<Spindra> spindra;
    int isChangingPath = 0;  ///< 1 while the head may not switch again.
    float distanceTravelled = 0;
    int dir = 1;      ///< 1 along the track, -1 against it.
    float angle = 0;  ///< The roll, in degrees.

    /// Takes the track at the point nearest to the cart.
    void SetPath(Spindra& path);

    void OnStart() override;
    void OnTriggerBegin(Collider& other) override;

private:
    void SwitchTo(Spindra& track);
};

}  // namespace Tarvo
