#pragma once

#include <functional>

#include "engine/ui/Panel.h"
#include "engine/ui/PointerHandlers.h"

namespace Tarvo {

/// A bar that shows a value, and sets it if it is interactable. The widget's colour is the fill's.
class Slider : public Widget, public PressHandler, public DragHandler {
public:
    float min = 0, max = 1;
    float value = 0;  ///< Shown clamped to the range.
    Color trackColor = kOutlineInk.WithAlpha(0.45f);
    float padding = 6;  ///< Pixels between the track's edge and the fill.
    float radius = kFullyRound;
    bool vertical = false;  ///< Fills from the bottom.
    float handleSize = 0;   ///< The diameter of the knob; 0 is none.
    Color handleColor = kWhite;
    bool interactable = false;
    /// Called when the pointer changes the value.
    std::function<void(float)> onChange;

    explicit Slider(Vec2 pixels = {500, 44}, Color fill = Color::Hex(0xFFC93C)) : Widget(pixels, fill) {}

    float Fraction() const { return InverseLerp(min, max, value); }

    bool Catches() const override { return catchesPointer || interactable; }
    void Paint(Painter& painter) const override;
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    Vec2 Axis() const { return vertical ? Vec2(0, 1) : Vec2(1, 0); }
    float Travel() const;
};

}  // namespace Tarvo
