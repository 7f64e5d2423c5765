/*
 * Turns shapes in a widget's own pixels into quads for the quad list. Each shape starts from a
 * blank quad that carries its kind, parameters and faded colour, then gets a position and a
 * shape-space point for each corner, and leaves through Emit, which drops what cannot be seen.
 * Quads reach a margin beyond their shape so that the smoothed edge has room. Placement, opacity
 * and clip are taken from the widget once, in the constructor.
 */
#include "engine/ui/Painter.h"

#include <algorithm>
#include <numeric>

namespace Tarvo {

namespace {

/// Screen pixels: half a pixel of a window as narrow as 180.
constexpr float kEdgeRoom = 3;
// Keeps the margin finite for a widget scaled to nothing: it stops growing at 3 / 0.05 = 60 of the
// widget's pixels.
constexpr float kSmallestScale = 0.05f;
/// Keeps the fringe at a polygon's sharpest tips within about 14 margins.
constexpr float kSharpestMitre = 0.01f;

std::array<Vec2, 4> Corners(Vec2 low, Vec2 high) {
    return {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)};
}

// The clamp turns an oversized radius into a pill, 90 for a rect of 640 by 180, and a negative one
// into square corners. The meaning of the last value depends on the kind of quad.
Vec4 ShapeOf(const RoundedRect& rect, float last) {
    const Vec2 half = rect.size * 0.5f;
    return {half, Clamp(rect.radius, 0, std::min(half.x, half.y)), last};
}

// Written as a negation so that a size that is not a number counts as empty too.
bool IsEmpty(Vec2 size) {
    return !(size.x > 0 && size.y > 0);
}

const TexturePtr& PlainTexture() {
    static const TexturePtr white = std::make_shared<Texture>(Bitmap(1, 1, kWhite));
    return white;
}

}  // namespace

// The margin is converted from screen pixels to the widget's own, so a scale of 0.5 doubles it to
// 6. The shorter axis decides, which gives the other one room enough as well.
Painter::Painter(QuadList& quads, const Mat4& matrix, const Inherited& inherited, bool depthTested)
    : quads_(quads),
      state_{inherited.clip.min, inherited.clip.max, depthTested},
      origin_(Vec3(matrix[3]) + Vec3(inherited.shift, 0)),
      right_(matrix[0]),
      up_(matrix[1]),
      opacity_(inherited.opacity),
      greyed_(inherited.greyed),
      margin_(kEdgeRoom / std::max(std::min(Length(right_), Length(up_)), kSmallestScale)) {}

void Painter::Box(const RoundedRect& rect, Color top, Color bottom) {
    if (IsEmpty(rect.size)) return;
    Quad quad = Blank(QuadKind::Box, ShapeOf(rect, rect.border), top, rect.softness);
    // Corners 0 and 1 are the lower two. This colour bypasses Blank, so the opacity has to be
    // applied here.
    quad[0].color = quad[1].color = Faded(bottom);
    // Half of the blur lies outside the rect: a size of 100 with a softness of 20 reaches 50 + 10
    // pixels from the centre, plus the margin.
    const Vec2 reach = rect.size * 0.5f + rect.softness * 0.5f + margin_;
    Span(quad, rect.center, -reach, reach);
    Emit(quad);
}

void Painter::Picture(const RoundedRect& rect, const TexturePtr& texture, Color tint, Reveal reveal) {
    if (IsEmpty(rect.size * reveal.fromLowerLeft) || reveal.clockwise <= 0) return;
    Quad quad = Blank(QuadKind::Picture, ShapeOf(rect, reveal.clockwise), tint);
    const Vec2 half = rect.size * 0.5f;
    Vec2 high = half + margin_;
    for (const int axis : {0, 1}) {
        // A share of 0.25 of a width of 100 ends the quad at -25. A cut side gets no margin, since
        // that would show more than the share; a full side keeps it for its smooth edge.
        if (reveal.fromLowerLeft[axis] < 1) high[axis] = Lerp(-half[axis], half[axis], reveal.fromLowerLeft[axis]);
    }
    Span(quad, rect.center, -half - margin_, high);
    Emit(quad, texture ? texture : PlainTexture());
}

void Painter::Sector(const ArcShape& arc, Color color) {
    if (arc.from == arc.to || arc.radius <= 0 || arc.thickness <= 0) return;
    // A pie's ring reaches past the centre, or its inner edge would leave a pinhole there.
    const bool pie = arc.thickness >= arc.radius;
    // A ring of radius 100 and thickness 20 has its middle at 90 and reaches 10 to either side. A
    // pie has its middle at 0 and reaches 100.
    const float halfThickness = pie ? arc.radius : arc.thickness * 0.5f;
    const float halfAngle = Radians(std::abs(arc.to - arc.from)) * 0.5f;
    const Vec4 shape{arc.radius - halfThickness, halfThickness, halfAngle, arc.roundEnds && !pie ? 1 : 0};
    Quad quad = Blank(QuadKind::Sector, shape, color);
    Span(quad, {}, Vec2(-arc.radius - margin_), Vec2(arc.radius + margin_));

    const float middle = (arc.from + arc.to) * 0.5f;
    const Vec2 across{CosDeg(middle), SinDeg(middle)};
    // Only the shape-space points turn, not the positions. The middle of the sector comes to lie
    // straight up, so that one half angle describes both sides: from 0 to 180 the middle is 90,
    // and the point to the left of the centre becomes the one above it.
    for (QuadVertex& corner : quad) corner.point = {Dot(across, corner.point), Cross(across, corner.point)};
    Emit(quad);
}

void Painter::Convex(std::span<const Vec2> points, Color color) {
    const int count = Count(points);
    if (count < 3) return;
    const Vec2 center = std::accumulate(points.begin(), points.end(), Vec2()) / static_cast<float>(count);
    const auto at = [&](int i) { return points[WrapIndex(i, count)]; };
    const auto normal = [&](int edge) {
        const Vec2 along = Normalized(at(edge + 1) - at(edge));
        // The sign of the cross product tells which way round the points run, so the normal points
        // outward for either order.
        return Vec2(along.y, -along.x) * Sign(Cross(at(edge) - center, along));
    };
    // Moves a corner out so that both of its edges move by one margin. At a right angle the
    // divisor is 1 and the corner moves a margin along each normal; at a sharp tip the divisor
    // nears 0 and is held at its minimum.
    const auto fringe = [&](int i) {
        const Vec2 before = normal(i - 1), after = normal(i);
        return at(i) + (before + after) * margin_ / std::max(1 + Dot(before, after), kSharpestMitre);
    };

    // A fan of triangles, each of which knows how far its pixels are from its own edge.
    Quad quad = Blank(QuadKind::Edge, {}, color);
    for (int edge = 0; edge < count; ++edge) {
        // The centre comes twice, which folds the quad into a triangle.
        const std::array corners{center, fringe(edge), fringe(edge + 1), center};
        for (int i = 0; i < 4; ++i) {
            quad[i].position = Place(corners[i]);
            // The signed distance from the edge's line: negative at the centre, 0 on the edge and
            // positive in the fringe.
            quad[i].point = Vec2(Dot(corners[i] - at(edge), normal(edge)));
        }
        Emit(quad);
    }
}

void Painter::Letter(const Glyph& glyph, Vec2 pen, float pixelsPerEm, Color color, float fatten) {
    Quad quad = Blank(QuadKind::Glyph, {fatten * Glyph::kTexelsPerEm, 0, 0, 0}, color);
    const float pixelsPerTexel = pixelsPerEm / Glyph::kTexelsPerEm;
    // Stopping at the outer texels' centres keeps the neighbouring cells out.
    const std::array corners = Corners(Vec2(0.5f), glyph.cellSize - 0.5f);
    for (int i = 0; i < 4; ++i) {
        // The same corners place the quad and pick its texels, so trimming half a texel does not
        // shift or stretch the letter.
        quad[i].position = Place(pen + (glyph.offset + corners[i]) * pixelsPerTexel);
        quad[i].point = glyph.cell + corners[i];
    }
    Emit(quad);
}

// All four corners start out the same; the caller still has to fill in position and point.
Quad Painter::Blank(QuadKind kind, Vec4 shape, Color color, float softness) const {
    const QuadVertex corner{
        .shape = shape, .softness = softness, .color = Faded(color), .kind = kind, .greyed = greyed_};
    return {corner, corner, corner, corner};
}

void Painter::Span(Quad& quad, Vec2 center, Vec2 low, Vec2 high) const {
    const std::array corners = Corners(low, high);
    for (int i = 0; i < 4; ++i) {
        quad[i].position = Place(center + corners[i]);
        quad[i].point = corners[i];
    }
}

void Painter::Emit(const Quad& quad, const TexturePtr& texture) {
    // One lower and one upper corner are enough, since a gradient has just those two colours.
    if (quad[0].color.a == 0 && quad[2].color.a == 0) return;
    const auto below = [this](const QuadVertex& corner) { return corner.position.y < state_.clipMin.y; };
    const auto above = [this](const QuadVertex& corner) { return corner.position.y > state_.clipMax.y; };
    // Only a quad with all its corners beyond the same side is dropped; one that straddles a limit
    // goes on, with the clip in its state.
    if (std::ranges::all_of(quad, below) || std::ranges::all_of(quad, above)) return;
    quads_.Add(quad, state_, texture);
}

}  // namespace Tarvo
