#pragma once

#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "games/grovnik/ShootAgent.h"
#include "games/grovnik/State.h"

namespace Tarvo {

/// What followers and enemies have in common: they keep to a slot, fight and fall. The object needs a NavigationAgent.
class DigTrooper : public Component {
public:
    /// From Die until the object is destroyed.
    static constexpr float kFallenSeconds = 1.5f;

    Ref<Object> target;      ///< The slot.
    Ref<Animator> animator;  ///< Has the bools "walk" and "Battle", and the triggers "Jump" and "Die".
    Ref<ShootAgent> shootAgent;
    bool activated = false;  ///< On its feet, and free to walk.
    State state = State::walk;
    float dura = 1.5f;  ///< Seconds that the jump of AppearCO takes.

    Routine AppearCO();
    /// Fires the way it faces.
    void StartBattle();
    void StopBattle();
    void Die();

protected:
    NavigationAgent& Agent() const { return *Owner().Get<NavigationAgent>(); }
    /// One frame of keeping up with the slot. True while there is still some way to go.
    bool WalkToTarget();
};

}  // namespace Tarvo
