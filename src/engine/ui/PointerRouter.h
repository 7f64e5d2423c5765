#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/WidgetTree.h"

namespace Tarvo {

/// Turns the pointer's presses and moves into the events of PointerHandlers.h.
class PointerRouter {
public:
    explicit PointerRouter(WidgetTree& widgets) : widgets_(widgets) {}

    /// Once a frame.
    void Route();

private:
    /// One press, until its release. The objects are those whose handlers it goes to.
    struct Gesture {
        bool active = false, dragging = false;
        Vec2 start;
        Ref<Object> pressed, clicked, dragged;
    };

    void Press();
    void Drag();
    void Release();
    void Drop();
    PointerEvent Event() const;

    WidgetTree& widgets_;
    Gesture gesture_;
};

}  // namespace Tarvo
