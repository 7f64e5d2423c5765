#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

namespace Tarvo {

/// The corners of a polygon that does not cross itself, in either direction. The last joins the first.
using Outline = std::vector<Vec2>;

/// Ready outlines, centred on the origin and pointing up, and work on outlines.
namespace Outlines {

Outline Circle(float radius, int sides = 24);
Outline Rectangle(Vec2 size, float cornerRadius = 0);
Outline Star(float outerRadius, float innerRadius, int points = 5);
Outline Heart(float width);
/// `shaft` is a share of the width and `head` a share of the length.
Outline Arrow(Vec2 size, float shaft = 0.4f, float head = 0.5f);

/// Swaps each corner for a curve of `steps` edges that begins `reach` before it, or half an edge if that is less.
Outline Rounded(const Outline& outline, float reach, int steps = 3);
/// Moves every edge inward. Keep the distance well below half of the thinnest part.
Outline Inset(const Outline& outline, float distance);
Outline Moved(Outline outline, Vec2 offset, float degreesCounterClockwise = 0);

/// Positive when the outline runs counter-clockwise.
float SignedArea(const Outline& outline);
bool Contains(const Outline& outline, Vec2 point);

/// Three indices a triangle, clockwise, so that they face a camera that looks along z. Concave outlines are fine; one
/// that crosses itself gives overlapping triangles and no error.
std::vector<std::uint32_t> Triangulate(const Outline& outline);

}  // namespace Outlines
}  // namespace Tarvo
