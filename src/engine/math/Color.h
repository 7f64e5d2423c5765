#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Scalar.h"

namespace Tarvo {

/// A colour as a painter picks it: gamma-encoded, straight alpha, each channel 0 to 1. Shaders linearise it.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    /// Hue in degrees; saturation and value 0 to 1.
    static Color Hsv(float hue, float saturation, float value);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Darker(float share) const { return {r * (1 - share), g * (1 - share), b * (1 - share), a}; }
    constexpr Color Lighter(float share) const { return {Lerp(r, 1, share), Lerp(g, 1, share), Lerp(b, 1, share), a}; }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// A Color in four bytes, for vertices and pixels.
struct Color8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color8() = default;
    constexpr Color8(Color c) : r(Byte(c.r)), g(Byte(c.g)), b(Byte(c.b)), a(Byte(c.a)) {}

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color8&) const = default;

private:
    static constexpr std::uint8_t Byte(float channel) {
        return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255.99f) : 0;
    }
};

/// Colours spread evenly from 0 to 1.
struct Gradient {
    std::vector<Color> colors;

    /// White when there are no colours.
    Color At(float t) const;
};

}  // namespace Tarvo
