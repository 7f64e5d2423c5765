/*
 * Follows one press at a time from the widget it hits to its release. The press fixes which
 * objects get the press, click and drag events, and these stay the same wherever the pointer goes.
 * Once the pointer has moved far enough, the gesture is a drag and ends in a drop instead of a
 * click.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/input/Input.h"

namespace Tarvo {

namespace {

/// Pixels that a finger may wander before its press is a drag.
constexpr float kDragThreshold = 20;

template <class Handler>
Handler* AsLive(Component& component) {
    return component.IsLive() ? dynamic_cast<Handler*>(&component) : nullptr;
}

// The search begins at the object itself, so a press on a button's caption finds the button. It
// gives null when nothing up to the root has a live handler.
template <class Handler>
Ref<Object> NearestWith(Ref<Object> object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (AsLive<Handler>(*component)) return object;
        }
    }
    return nullptr;
}

template <class Handler>
void Send(const Ref<Object>& target, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!target) return;
    // By index: a handler may add components.
    for (std::size_t i = 0, count = target->Components().size(); i < count; ++i) {
        // Liveness is checked right before each call, since an earlier handler may have switched
        // this component off.
        if (Handler* handler = AsLive<Handler>(*target->Components()[i])) (handler->*method)(event);
    }
}

Ref<Object> OwnerOf(const Widget* widget) {
    return widget ? &widget->Owner() : nullptr;
}

}  // namespace

void PointerRouter::Route() {
    // A frame with both a release and a press is a quick tap, unless the pointer was down before it.
    const bool pressedAgain = Pointer::Pressed() && gesture_.active;
    // The old gesture has to end first, because Press overwrites it.
    if (pressedAgain) Release();
    if (Pointer::Pressed()) Press();
    if (!gesture_.active) return;
    Drag();
    // After a release and a new press in one frame, the release belonged to the old gesture, so
    // the new one goes on while the pointer is held.
    if (!Pointer::Held() || (Pointer::Released() && !pressedAgain)) Release();
}

void PointerRouter::Press() {
    const Ref<Object> hit = OwnerOf(widgets_.CatcherAt(Pointer::Position()));
    gesture_ = {.active = true,
                .start = Pointer::Position(),
                .pressed = NearestWith<PressHandler>(hit),
                .clicked = NearestWith<ClickHandler>(hit),
                .dragged = NearestWith<DragHandler>(hit)};
    Send(gesture_.pressed, &PressHandler::OnPointerDown, Event());
}

void PointerRouter::Drag() {
    if (!gesture_.dragged) return;
    if (!gesture_.dragging) {
        // The distance counts only until the drag begins; coming back to the start does not undo
        // it. The first frame of a drag sends both begin and drag.
        if (Distance(Pointer::Position(), gesture_.start) < kDragThreshold) return;
        gesture_.dragging = true;
        Send(gesture_.dragged, &DragHandler::OnDragBegin, Event());
    }
    Send(gesture_.dragged, &DragHandler::OnDrag, Event());
}

void PointerRouter::Release() {
    gesture_.active = false;
    // Looked up before any handler runs, so that one that moves or hides widgets on release does
    // not change what was clicked.
    const Ref<Object> under = OwnerOf(widgets_.CatcherAt(Pointer::Position()));
    Send(gesture_.pressed, &PressHandler::OnPointerUp, Event());
    if (gesture_.dragging) {
        Drop();
        Send(gesture_.dragged, &DragHandler::OnDragEnd, Event());
    } else if (NearestWith<ClickHandler>(under) == gesture_.clicked) {
        // If neither place has a click handler, both are null and Send does nothing.
        Send(gesture_.clicked, &ClickHandler::OnClick, Event());
    }
}

void PointerRouter::Drop() {
    // An object that was switched off in mid-drag is not dropped, but Release still sends it the
    // end of its drag.
    if (!gesture_.dragged || !gesture_.dragged->IsActiveInScene()) return;
    const Ref<Object> under = OwnerOf(widgets_.CatcherAt(Pointer::Position(), gesture_.dragged.Get()));
    const Ref<Object> taker = NearestWith<DropHandler>(under);
    Send(taker ? taker : NearestWith<DropHandler>(gesture_.dragged->Parent()), &DropHandler::OnDrop, Event());
}

PointerEvent PointerRouter::Event() const {
    // Dragging stays set until the next press, so the drop and the end of the drag still name the
    // object.
    return {Pointer::Position(), Pointer::Delta(), gesture_.dragging ? gesture_.dragged : nullptr};
}

}  // namespace Tarvo
