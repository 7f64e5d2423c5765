#pragma once

#include <functional>

#include "engine/render/Texture.h"
#include "engine/shapes/Outline.h"

namespace Tarvo {

/// Paints textures with smooth edges, each stroke over the ones before. Measures are pixels, origin lower left.
///
///     static const TexturePtr target = Painter(128, 128).Disc({64, 64}, 60, kWhite).Disc({64, 64}, 30, kRed).Build();
class Painter {
public:
    /// Clear white by default: filtering mixes the colour of clear pixels into the edges, and black would show.
    Painter(int width, int height, Color ground = kWhite.WithAlpha(0)) : bitmap_(width, height, ground) {}

    Painter& Disc(Vec2 center, float radius, Color color);
    Painter& Ring(Vec2 center, float radius, float width, Color color);
    /// Fades from the centre to nothing at the radius.
    Painter& SoftDot(Vec2 center, float radius, Color color);
    /// With round ends.
    Painter& Line(Vec2 from, Vec2 to, float width, Color color);
    Painter& Rectangle(Vec2 center, Vec2 size, Color color, float cornerRadius = 0);
    Painter& Polygon(const Outline& outline, Color color);
    /// Asks for a colour at the centre of every pixel.
    Painter& Fill(const std::function<Color(Vec2 pixel)>& colorAt);

    const Bitmap& Pixels() const { return bitmap_; }
    TexturePtr Build(TextureOptions options = {}) const { return std::make_shared<Texture>(bitmap_, options); }

private:
    Painter& FillBetween(Vec2 low, Vec2 high, const std::function<Color(Vec2)>& colorAt);

    Bitmap bitmap_;
};

}  // namespace Tarvo
