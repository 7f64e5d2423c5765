#pragma once

#include <functional>

#include "engine/render/Texture.h"
#include "engine/shapes/Outline.h"

namespace Tarvo {

/// Paints textures with smooth edges, each stroke over the ones before. Measures are pixels, origin lower left.
///
///     static const TexturePtr target = BitmapPainter(128, 128).Disc({64, 64}, 60, kWhite).Disc({64, 64}, 30,
///     kRed).Build();
class BitmapPainter {
public:
    /// Clear white by default: filtering mixes the colour of clear pixels into the edges, and black would show.
    BitmapPainter(int width, int height, Color ground = kWhite.WithAlpha(0)) : bitmap_(width, height, ground) {}

    BitmapPainter& Disc(Vec2 center, float radius, Color color);
    BitmapPainter& Ring(Vec2 center, float radius, float width, Color color);
    /// Fades from the centre to nothing at the radius.
    BitmapPainter& SoftDot(Vec2 center, float radius, Color color);
    /// With round ends.
    BitmapPainter& Line(Vec2 from, Vec2 to, float width, Color color);
    BitmapPainter& Rectangle(Vec2 center, Vec2 size, Color color, float cornerRadius = 0);
    BitmapPainter& Polygon(const Outline& outline, Color color);
    /// Asks for a colour at the centre of every pixel.
    BitmapPainter& Fill(const std::function<Color(Vec2 pixel)>& colorAt);

    const Bitmap& Pixels() const { return bitmap_; }
    TexturePtr Build(TextureOptions options = {}) const { return std::make_shared<Texture>(bitmap_, options); }

private:
    BitmapPainter& FillBetween(Vec2 low, Vec2 high, const std::function<Color(Vec2)>& colorAt);

    Bitmap bitmap_;
};

}  // namespace Tarvo
