#pragma once

#include <vector>

#include "games/grovnik/ShootAgent.h"

namespace GrovnikGame {
using namespace Tarvo;

/// Activates one of a fighter's alternative bodies, and deactivates the others.
inline Object& ShowOnly(const std::vector<Ref<Object>>& bodies, int index) {
    for (const auto& body : bodies) body->SetActive(false);
    bodies.at(index)->SetActive(true);
    return *bodies.at(index);
}

/// The shooter that a body carries, put away until the battle.
inline ShootAgent& HolsteredShooter(const Object& body) {
    ShootAgent& shooter = *body.GetBelow<ShootAgent>(Search::All);
    shooter.Owner().SetActive(false);
    return shooter;
}

}  // namespace GrovnikGame
