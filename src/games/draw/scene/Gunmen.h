#pragma once

#include "games/draw/DrawShooter.h"

namespace DrawShooterGame {

/// The player's gunman, who shelters behind the children of `pen`.
DrawShooter& AddSheriff(Object& pen);
/// The computer's, with his choice of shields.
DrawShooter& AddBandit();
/// The template of one piece of a shield.
Object& AddShieldBall(std::string tag, float radius, Color color);

}  // namespace DrawShooterGame
