#pragma once

#include <span>

#include "engine/render/QuadList.h"
#include "engine/ui/Arc.h"
#include "engine/ui/text/Glyph.h"

namespace Tarvo {

struct RoundedRect {
    Vec2 center;
    Vec2 size;
    float radius = 0;
    float softness = 0;
    float border = 0;  ///< Above 0, only a border this wide is drawn.
};

/// The part of a picture that is shown, as shares of it.
struct Reveal {
    Vec2 fromLowerLeft{1, 1};
    float clockwise = 1;
};

/// Turns one widget's shapes, given in its own pixels, into quads.
class Painter {
public:
    Painter(QuadList& quads, const Mat4& matrix, const Inherited& inherited = {}, bool depthTested = false);

    float Opacity() const { return opacity_; }
    void GreyOut() { greyed_ = true; }

    void Box(const RoundedRect& rect, Color color) { Box(rect, color, color); }
    void Box(const RoundedRect& rect, Color top, Color bottom);
    /// Without a texture, a patch of the tint.
    void Picture(const RoundedRect& rect, const TexturePtr& texture, Color tint, Reveal reveal = {});
    void Sector(const ArcShape& arc, Color color);
    void Convex(std::span<const Vec2> points, Color color);
    /// `fatten` is in ems.
    void Letter(const Glyph& glyph, Vec2 pen, float pixelsPerEm, Color color, float fatten = 0);

private:
    Vec3 Place(Vec2 local) const { return origin_ + right_ * local.x + up_ * local.y; }
    Color8 Faded(Color color) const { return color.WithAlpha(color.a * opacity_); }
    Quad Blank(QuadKind kind, Vec4 shape, Color color, float softness = 0) const;
    /// Lays the quad over `low` to `high`, measured from `center`.
    void Span(Quad& quad, Vec2 center, Vec2 low, Vec2 high) const;
    void Emit(const Quad& quad, const TexturePtr& texture = nullptr);

    QuadList& quads_;
    QuadState state_;
    Vec3 origin_, right_, up_;
    float opacity_;
    bool greyed_;
    float margin_;  ///< Room round a shape for its smoothed edge.
};

}  // namespace Tarvo
