#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Widget.h"

namespace Tarvo {

/// A window on something taller. It clips everything below its object, and it does not turn.
class ScrollView : public Widget, public DragHandler {
public:
    /// A child whose origin is the middle of the content's top edge: rows go below it, at negative y.
    Ref<Object> content;
    float contentHeight = 0;
    float position = 1;  ///< 0 shows the bottom and 1 the top.
    /// How fast the view glides to `position`, in 1/s; 0 jumps.
    float easing = 0;

    /// It can be dragged unless `catchesPointer` is cleared.
    explicit ScrollView(Vec2 pixels = {800, 800});

    /// Sets the position without the glide.
    void JumpTo(float newPosition);

    void PassDown(Inherited& inherited) const override;
    void OnDrag(const PointerEvent& event) override;
    void OnStart() override { JumpTo(position); }
    void OnLateFrame() override;

private:
    float Overflow() const { return std::max(contentHeight - size.y, 0.0f); }
    void Show(float newPosition);

    float shown_ = 1;
};

}  // namespace Tarvo
