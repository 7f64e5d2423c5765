/*
 * Scrolls a content object behind a clipping window. A drag or a jump sets the target and the
 * shown position together, while a change to `position` alone is approached on each late frame.
 * Both ways end in Show, which moves the content.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"

namespace Tarvo {

ScrollView::ScrollView(Vec2 pixels) : Widget(pixels) {
    catchesPointer = true;
}

void ScrollView::JumpTo(float newPosition) {
    position = Clamp01(newPosition);
    Show(position);
}

void ScrollView::PassDown(Inherited& inherited) const {
    const Vec2 center(Owner().Position());
    const Vec2 half = glm::abs(size * Vec2(Owner().WorldScale())) * 0.5f;
    inherited.clip = {glm::max(inherited.clip.min, center - half), glm::min(inherited.clip.max, center + half)};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float pixels = Overflow() * Owner().WorldScale().y;
    // With 400 pixels of overflow, a delta of +100 takes 0.25 off the position, which raises the
    // content by the same 100.
    if (pixels > 0) JumpTo(shown_ - event.delta.y / pixels);
}

void ScrollView::OnLateFrame() {
    position = Clamp01(position);
    Show(easing > 0 ? Lerp(shown_, position, DampFactor(easing, Time::RealDelta())) : position);
}

void ScrollView::Show(float newPosition) {
    shown_ = newPosition;
    // At 1 the content's origin sits on the window's top edge; at 0 it is a whole overflow higher.
    if (content) content->SetLocalPosition(WithY(content->LocalPosition(), size.y * 0.5f + (1 - shown_) * Overflow()));
}

}  // namespace Tarvo
