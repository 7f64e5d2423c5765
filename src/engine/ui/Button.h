#pragma once

#include <functional>

#include "engine/ui/Panel.h"
#include "engine/ui/PointerHandlers.h"

namespace Tarvo {

/// A fat button. Its caption and icon are child objects, which sink and grey out with it.
class Button : public Panel, public PressHandler, public ClickHandler {
public:
    static constexpr PanelStyle kStyle{.radius = 56, .lip = 18};

    /// Called on a release inside the button that was pressed.
    std::function<void()> onClick;
    /// When false it is grey and deaf, but still catches the pointer.
    bool interactable = true;
    /// Shows it pressed without the pointer, for a keyboard shortcut.
    bool heldDown = false;

    explicit Button(Vec2 pixels = {640, 180}, Color fill = Color::Hex(0x3DDC97), PanelStyle look = kStyle);

    /// Does what a click does, if the button is interactable.
    void Click();
    bool IsSunk() const;

    void Paint(Painter& painter) const override;
    void PassDown(Inherited& inherited) const override;
    void OnPointerDown(const PointerEvent&) override { pressed_ = true; }
    void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
    void OnClick(const PointerEvent&) override { Click(); }
    void OnEnable() override;

private:
    float Depth() const;

    bool pressed_ = false;
};

}  // namespace Tarvo
