#pragma once

namespace JelvoGame {

/// The physics layers. JelvoScene.cpp lists which of them meet.
enum Layer { kWalls = 8, kCeiling, kEnemies, kBullets, kLoose, kPickups, kCannonHull, kCannonSensor, kEndOfLayers };

}  // namespace JelvoGame
