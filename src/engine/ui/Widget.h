#pragma once

#include "engine/scene/Object.h"

namespace Tarvo {

class Painter;

/// A rectangle of screen pixels that drawing and the pointer are confined to.
struct ClipRect {
    Vec2 min{-kInfinity}, max{kInfinity};

    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool operator==(const ClipRect&) const = default;
};

/// What a widget gets from the widgets above it in the tree.
struct Inherited {
    float opacity = 1;
    bool greyed = false;
    Vec2 shift;  ///< Screen pixels; moves the picture only.
    ClipRect clip;
};

/// Something drawn on the screen, centred on its object, whose world position is in screen pixels and whose scale and
/// z angle it follows. Widgets are drawn in tree order. A plain Widget is an invisible area.
/// A subclass that overrides OnEnable or OnDisable calls these too.
class Widget : public Component {
public:
    Vec2 size;
    Color color;
    /// Takes presses away from whatever is drawn beneath, and counts for Ui::IsPointerOver.
    bool catchesPointer = false;

    explicit Widget(Vec2 pixels = {}, Color tint = kWhite) : size(pixels), color(tint) {}

    /// Whether a screen point is inside the widget's rectangle.
    bool Contains(Vec2 point) const;
    /// A screen point in the widget's own pixels, from its centre. Not finite while it is scaled to nothing.
    Vec2 ToLocal(Vec2 point) const;

    virtual bool Catches() const { return catchesPointer; }
    virtual void Paint(Painter&) const {}
    /// Changes what the object's later widgets and its children inherit.
    virtual void PassDown(Inherited&) const {}

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tarvo
