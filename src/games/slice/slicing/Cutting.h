#pragma once

#include "engine/core/Random.h"
#include "engine/shapes/Outline.h"

/// Cutting of anticlockwise outlines, concave ones included. No area is ever lost.
namespace SliceGame {
using namespace Tarvo;

/// No cut leaves a piece smaller than this, which bounds their number and keeps slivers out of the physics.
inline constexpr float kLeastPieceArea = 0.06f;

/// The pieces on both sides of the endless line through two points. Empty if it misses, or would leave a sliver.
std::vector<Outline> Cut(const Outline& outline, Vec2 from, Vec2 to);
/// Two rounds of cuts near the middle, which mostly make four fragments. Empty if the outline is too small to cut.
std::vector<Outline> Shatter(const Outline& outline, Generator& chance);

Vec2 Centroid(const Outline& outline);
/// Whether any of the segment lies within the outline.
bool Touches(const Outline& outline, Vec2 from, Vec2 to);

}  // namespace SliceGame
