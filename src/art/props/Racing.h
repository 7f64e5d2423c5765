#pragma once

#include "art/Palette.h"
#include "engine/shapes/Model.h"

/// The furniture of a course that runs along z. It stands on its origin and faces -z.
namespace Tarvo::Art {

/// 2.4 tall, flying toward +x.
Model Flag(Color color = kCoral);
Model TrafficCone();
/// 1 tall.
Model Hurdle(float width, Color color = kRed);
/// Chequers that lie just above y = 0.
Model FinishLine(float width, float depth = 1.5f);
/// `width` is between the posts and `height` below the banner.
Model FinishGate(float width, float height = 3.4f);

Model Podium();
/// Where the first, the second and the third stand on it.
inline constexpr std::array<Vec3, 3> kPodiumPlaces{{{0, 1.2f, 0}, {-1.45f, 0.8f, 0}, {1.45f, 0.55f, 0}}};

}  // namespace Tarvo::Art
