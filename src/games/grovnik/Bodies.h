#pragma once

#include <vector>

#include "games/grovnik/ShootAgent.h"

namespace GrovnikGame {

/// Activates one of a fighter's alternative bodies, and deactivates the others.
inline Tarvo::Object& ShowOnly(const std::vector<Tarvo::Ref<Tarvo::Object>>& bodies, int index) {
    for (const auto& body : bodies) body->SetActive(false);
    bodies.at(index)->SetActive(true);
    return *bodies.at(index);
}

/// The shooter that a body carries, put away until the battle.
inline Tarvo::ShootAgent& HolsteredShooter(const Tarvo::Object& body) {
    Tarvo::ShootAgent& shooter = *body.GetBelow<Tarvo::ShootAgent>(Tarvo::Search::All);
    shooter.Owner().SetActive(false);
    return shooter;
}

}  // namespace GrovnikGame
