#pragma once

#include "games/marquee/MarqueePlane.h"

namespace MarqueeGame {

/// What a player needs to work the order out: a performer who runs through the cycle, resting where it begins, and the
/// ghost of the first pose in the first place. Its object is where the performer stands, and goes with the stage.
class Rehearsal final : public Component {
public:
    void OnStart() override;

private:
    Routine PerformCO(Ref<Animator> performer) const;
    Routine HauntCO() const;
};

}  // namespace MarqueeGame
