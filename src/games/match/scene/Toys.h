#pragma once

#include "engine/shapes/Model.h"

/// The things to sort. Each is about one unit across, centred, upright, and has its face toward -z.
namespace MatchGame::Toys {
using namespace Tarvo;

inline constexpr Vec3 kFacing{90, 0, 0};  ///< Turns a piece's axis toward the player.

// ---- Shapes and signs
Model Cube();
Model Triangle();
Model Circle();
Model Lightning();
Model Rainbow();
Model Music();
Model Doll();

// ---- Food
Model Burger();
Model Cheese();
Model Drumstick();
Model Donut();
Model Egg();
Model Sausage();
Model Banana();
Model Grain();

// ---- Clothes
Model Hat();
Model Pants();
Model Shirt();
Model Sneaker();
Model Boot();

// ---- Odds and ends
Model Alarm();
Model Ammo();
Model Bomb();
Model Disc();
Model Gear();
Model Feather();
Model Airplane();
Model Hockey();
Model Shuttlecock();
Model Baseball();
Model Trophy();

}  // namespace MatchGame::Toys
