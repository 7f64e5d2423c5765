#include "engine/ui/Button.h"

#include "engine/input/Input.h"
#include "engine/ui/Painter.h"
#include "engine/ui/UiSystem.h"

namespace Tarvo {

namespace {

constexpr float kSinkShare = 0.7f;
constexpr float kSinkWithoutLip = 6;

}  // namespace

Button::Button(Vec2 pixels, Color fill, PanelStyle look) : Panel(pixels, fill, look) {
    catchesPointer = true;
}

void Button::Click() {
    if (!interactable) return;
    if (const auto& feedback = Service<UiSystem>().clickFeedback) feedback();
    // A copy, since the function may replace itself.
    if (const auto call = onClick) call();
}

bool Button::IsSunk() const {
    return interactable && (heldDown || (pressed_ && Contains(Pointer::Position())));
}

void Button::Paint(Painter& painter) const {
    if (!interactable) painter.GreyOut();
    PaintSunk(painter, Depth());
}

void Button::PassDown(Inherited& inherited) const {
    inherited.greyed |= !interactable;
    inherited.shift -= Vec2(Owner().WorldMatrix()[1]) * Depth();
}

void Button::OnEnable() {
    Panel::OnEnable();
    pressed_ = false;  // A button that was hidden or copied in mid-press never hears of the release.
}

float Button::Depth() const {
    if (!IsSunk()) return 0;
    return style.lip > 0 ? style.lip * kSinkShare : kSinkWithoutLip;
}

}  // namespace Tarvo
