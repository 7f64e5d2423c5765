/*
 * Draws shapes by asking, for each pixel near them, how far its centre lies from the shape's edge.
 * Each shape passes FillBetween a bounding box and a colour function; most turn the distance into
 * opacity through Covered. FillBetween clips the box to the bitmap and blends each result over
 * what is there, so the order of calls decides what lies on top.
 */
#include "engine/shapes/BitmapPainter.h"

namespace Tarvo {
namespace {

/// The colour of a pixel whose centre lies `outside` pixels beyond a stroke's edge.
Color Covered(Color color, float outside) {
    // The edge is one pixel wide: -0.5 gives full colour, 0 half of it and 0.5 none.
    return color.WithAlpha(color.a * Clamp01(0.5f - outside));
}

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    // For a segment from (0, 0) to (4, 0), the point (1, 3) lies 4 / 16 = 0.25 of the way along,
    // so the distance is taken from (1, 0).
    return Distance(point, Lerp(a, b, InverseLerp(0, Dot(b - a, b - a), Dot(point - a, b - a))));
}

Color Over(Color top, Color ground) {
    const float alpha = top.a + ground.a * (1 - top.a);
    // Half over half gives an alpha of 0.75 and a weight of 2/3 for the top. The caller passes no
    // clear top, so the divisor is above zero.
    return Lerp(ground, top, top.a / alpha).WithAlpha(alpha);
}

}  // namespace

BitmapPainter& BitmapPainter::Disc(Vec2 center, float radius, Color color) {
    // A line without length is just its two round ends, which make a disc.
    return Line(center, center, 2 * radius, color);
}

BitmapPainter& BitmapPainter::Ring(Vec2 center, float radius, float width, Color color) {
    return FillBetween(center - radius - width, center + radius + width, [&](Vec2 pixel) {
        // The stroke is centred on the radius: radius 10 and width 4 cover 8 to 12.
        return Covered(color, std::abs(Distance(pixel, center) - radius) - width / 2);
    });
}

BitmapPainter& BitmapPainter::SoftDot(Vec2 center, float radius, Color color) {
    return FillBetween(center - radius, center + radius, [&](Vec2 pixel) {
        return color.WithAlpha(color.a * SmoothStep(InverseLerp(radius, 0, Distance(pixel, center))));
    });
}

BitmapPainter& BitmapPainter::Line(Vec2 from, Vec2 to, float width, Color color) {
    return FillBetween(glm::min(from, to) - width / 2, glm::max(from, to) + width / 2,
                       [&](Vec2 pixel) { return Covered(color, DistanceToSegment(pixel, from, to) - width / 2); });
}

BitmapPainter& BitmapPainter::Rectangle(Vec2 center, Vec2 size, Color color, float cornerRadius) {
    return FillBetween(center - size * 0.5f, center + size * 0.5f, [&](Vec2 pixel) {
        // Measured from a core shrunk by the corner radius. For a 10 by 6 rectangle with radius 1,
        // a pixel 6 to the right of the centre is 2 from the core and so 1 outside.
        const Vec2 beyond = glm::abs(pixel - center) - size * 0.5f + cornerRadius;
        const float fromCore = Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f);
        return Covered(color, fromCore - cornerRadius);
    });
}

BitmapPainter& BitmapPainter::Polygon(const Outline& outline, Color color) {
    Vec2 low{kInfinity}, high{-kInfinity};
    for (const Vec2& corner : outline) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return FillBetween(low, high, [&](Vec2 pixel) {
        float nearest = kInfinity;
        for (int i = 0; i < Count(outline); ++i) {
            nearest = std::min(nearest, DistanceToSegment(pixel, outline[i], outline[(i + 1) % Count(outline)]));
        }
        return Covered(color, Outlines::Contains(outline, pixel) ? -nearest : nearest);
    });
}

BitmapPainter& BitmapPainter::Fill(const std::function<Color(Vec2)>& colorAt) {
    return FillBetween({0, 0}, Vec2(bitmap_.width, bitmap_.height), colorAt);
}

BitmapPainter& BitmapPainter::FillBetween(Vec2 low, Vec2 high, const std::function<Color(Vec2)>& colorAt) {
    // No margin is needed: pixels beyond the rounded box have their centres at least half a pixel
    // outside, where Covered gives nothing.
    const int right = std::min(CeilToInt(high.x), bitmap_.width), top = std::min(CeilToInt(high.y), bitmap_.height);
    for (int y = std::max(FloorToInt(low.y), 0); y < top; ++y) {
        for (int x = std::max(FloorToInt(low.x), 0); x < right; ++x) {
            const Color color = colorAt(Vec2(x, y) + 0.5f);
            if (color.a > 0) bitmap_.At(x, y) = Over(color, bitmap_.At(x, y).ToColor());
        }
    }
    return *this;
}

}  // namespace Tarvo
