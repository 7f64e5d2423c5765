#pragma once

#include "engine/scene/Object.h"

namespace Tarvo {

// Interfaces for components. An event starts at the topmost widget that catches the pointer and goes to the live
// handlers of the nearest object, at or above that widget, that has any. All run in Stage::Interface.

struct PointerEvent {
    Vec2 position;
    Vec2 delta;           ///< Since the previous frame.
    Ref<Object> dragged;  ///< The object whose DragHandler is being served, if any.
};

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
};

class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    /// Pressed and released on this object, with no drag begun in between.
    virtual void OnClick(const PointerEvent&) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDragBegin(const PointerEvent&) {}
    /// In every frame of the drag.
    virtual void OnDrag(const PointerEvent&) {}
    /// After the drop.
    virtual void OnDragEnd(const PointerEvent&) {}
};

class DropHandler {
public:
    virtual ~DropHandler() = default;
    /// A drag ended over this object. A drop that nothing takes goes to the handler above the dragged object, which is
    /// how a container learns that something was dragged out of it.
    virtual void OnDrop(const PointerEvent&) = 0;
};

}  // namespace Tarvo
