/*
 * Paints the sample's textures in code, one function giving the colour of a pixel for each. The
 * public functions paint on the first call and hand out the same texture afterwards.
 */
#include "samples/turning/scene/Textures.h"

#include "engine/shapes/BitmapPainter.h"

namespace TurningSample {
namespace {

constexpr int kSize = 256;
constexpr float kBrushSide = 64;

Color GrainAt(Vec2 pixel) {
    const Vec2 turns = pixel * (360.0f / kSize);
    const float wander = 110 * SinDeg(1.3f * turns.y + 2 * turns.x) + 60 * SinDeg(3.1f * turns.y - 3 * turns.x);
    // The factors of turns.x are whole numbers, so the left and right edges meet when the grain is
    // wrapped round a piece. The fourth power thins the dark rings: a middling 0.5 falls to about
    // 0.06.
    const float ring = std::pow(0.5f + 0.5f * SinDeg(17 * turns.x + wander), 4.0f);
    return Lerp(Color::Hex(0xF3CB94), Color::Hex(0xD9A066), 0.7f * ring + 0.15f + 0.15f * SinDeg(4 * turns.x));
}

Color PlankAt(Vec2 pixel) {
    // Eight boards of 32 pixels, with a dark line one pixel wide at each joint and every second
    // board slightly darker.
    constexpr float kWidth = kSize / 8.0f;
    const float seam = Wrap(pixel.x + 0.5f, kWidth) < 1 ? 0.1f : 0;
    const float odd = FloorToInt(pixel.x / kWidth) % 2 == 1 ? 0.03f : 0;
    return kWhite.Darker(seam + odd + 0.04f * pixel.y / kSize);
}

Color BrushAt(Vec2 pixel) {
    const float out = Length(pixel / (kBrushSide / 2) - 1.0f);
    // Full inside 0.7 of the radius and gone beyond 0.95; halfway, at 0.825, the alpha is 0.5.
    return kWhite.WithAlpha(SmoothStep(InverseLerp(0.95f, 0.7f, out)));
}

}  // namespace

const TexturePtr& WoodGrain() {
    static const TexturePtr texture = Tarvo::BitmapPainter(kSize, kSize).Fill(GrainAt).Build({.repeat = true});
    return texture;
}

const TexturePtr& Planks() {
    static const TexturePtr texture = Tarvo::BitmapPainter(kSize, kSize).Fill(PlankAt).Build();
    return texture;
}

const TexturePtr& SoftBrush() {
    static const TexturePtr texture = Tarvo::BitmapPainter(ToInt(kBrushSide), ToInt(kBrushSide)).Fill(BrushAt).Build();
    return texture;
}

}  // namespace TurningSample
