#pragma once

#include "engine/scene/Object.h"

namespace DrawShooterGame {

using namespace Tarvo;

/// The duel is fought in the plane z = 0: from the street up to a lookout, so that it fills a tall screen.
inline constexpr Vec3 kPlayerSpot{-2.2f, 0, 0}, kRivalSpot{2.2f, 2.8f, 0};

/// Stances are the gunmen's main colliders and the unseen fences that keep the recoil in bounds. Loose things (limbs,
/// guns and shield balls) land on the ground, and meet neither stances nor shield balls.
inline constexpr int kStanceLayer = 8, kLimbLayer = 9, kBallLayer = 10;

/// The light, and all that is solid: the ground, the lookout and the fences.
void AddStage();
/// The desert town round the duel.
Object& AddTown();
/// The squared paper on which the shield is drawn, with the rival's lines of fire sketched in.
Object& AddSketchPad();

}  // namespace DrawShooterGame
