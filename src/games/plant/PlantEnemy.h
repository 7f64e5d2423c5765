#pragma once

#include "games/plant/PlantCombatant.h"

namespace Tarvo {

class PlantFighter;

/// Stands until the battle, then runs at its fighter. Its object is tagged "Enemy", and its animator is the first
/// below it.
class PlantEnemy final : public PlantCombatant {
public:
    Ref<PlantFighter> target;

    PlantEnemy() : PlantCombatant(2, 5) {}

    void StartBattle() { activated = true; }
    /// Every hit counts, however soon after the last and even after the fall.
    void OnHurt();

    void OnStart() override { animator = Owner().GetBelow<Animator>(); }
    void OnFrame() override;

private:
    Routine OnHurtCO() const;
};

}  // namespace Tarvo
