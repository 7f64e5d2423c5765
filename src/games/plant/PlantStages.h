#pragma once

#include <vector>

#include "engine/tweens/Tween.h"

namespace Tarvo {

/// What the player's plant and the loose ones have in common: a model for each stage of growth, and a punch.
struct PlantStages {
    /// Children of the plant. A stage that fights has a PlantFighter as its child.
    std::vector<Ref<Object>> plants;
    int growth = 0;

    Vec3 punchScale = kOne;
    float dura = 0.3f;
    int vibrato = 10;
    float elasticity = 1;

protected:
    void Punch(Object& object) const {
        Tween::PunchScale(object, punchScale, dura, {.vibrato = vibrato, .elasticity = elasticity});
    }

    void ShowStage(int index) const {
        for (const Ref<Object>& stage : plants) stage->SetActive(false);
        plants.at(index)->SetActive(true);
        Punch(*plants[index]);
    }
};

}  // namespace Tarvo
