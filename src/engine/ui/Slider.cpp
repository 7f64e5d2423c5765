/*
 * Draws a track, a fill and an optional knob along one axis, and turns pointer positions into
 * values. Painting and dragging share Axis and Travel, so the knob's centre is drawn where a press
 * would give the same value.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Painter.h"

namespace Tarvo {

namespace {

constexpr Color kHandleShadow = kOutlineInk.WithAlpha(0.3f);
constexpr Vec2 kHandleShadowDrop{0, 5};

}  // namespace

void Slider::Paint(Painter& painter) const {
    painter.Box({.size = size, .radius = radius}, trackColor);

    // A fill shorter than it is thick shrinks both ways, which keeps it inside the track's round end.
    const Vec2 room = size - 2 * padding;
    const float fullLength = Dot(room, Axis()), length = fullLength * Fraction();
    const Vec2 across = Vec2(1) - Axis();
    const float thickness = Dot(room, across);
    // With thickness 32 and radius 8, a fill 10 long is min(32, 10 + 16) = 26 thick.
    const float tapered = std::min(thickness, length + std::max(thickness - 2 * radius, 0.0f));
    // The shift keeps the starting end fixed: half of 488 is centred at -122 and so covers -244 to
    // 0.
    painter.Box({.center = Axis() * (length - fullLength) * 0.5f,
                 .size = Axis() * length + across * tapered,
                 .radius = radius - padding},
                color);

    const Vec2 handle = Axis() * (Fraction() - 0.5f) * Travel();
    painter.Box({.center = handle - kHandleShadowDrop, .size = Vec2(handleSize), .radius = kFullyRound}, kHandleShadow);
    painter.Box({.center = handle, .size = Vec2(handleSize), .radius = kFullyRound}, handleColor);
}

void Slider::OnDrag(const PointerEvent& event) {
    const float along = Dot(ToLocal(event.position), Axis());
    // ToLocal gives infinity for a widget scaled to nothing, which must not reach `value`.
    if (!interactable || !std::isfinite(along)) return;
    const float pointed = Lerp(min, max, InverseLerp(-Travel() * 0.5f, Travel() * 0.5f, along));
    if (pointed == value) return;
    value = pointed;
    // Calling a copy lets the callback replace `onChange` while it runs.
    if (const auto call = onChange) call(value);
}

float Slider::Travel() const {
    return Dot(size, Axis()) - 2 * padding;
}

}  // namespace Tarvo
