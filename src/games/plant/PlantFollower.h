#pragma once

#include "games/plant/PlantStages.h"

namespace Tarvo {

/// A loose plant, which joins the line when the player touches its trigger.
class PlantFollower final : public Component, public PlantStages {
public:
    /// The last growth shows stage `maxGrowth - 1` or stage `maxGrowth`, by chance.
    int maxGrowth = 2;

    void Grow();

    void OnTriggerBegin(Collider& other) override;
};

}  // namespace Tarvo
