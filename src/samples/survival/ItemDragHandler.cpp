#include "samples/survival/ItemDragHandler.h"

namespace SurvivalSample {

void ItemDragHandler::OnDrag(const PointerEvent& event) {
    // Widgets stand at their screen pixels.
    Owner().SetPosition({event.position, 0});
}

void ItemDragHandler::OnDragEnd(const PointerEvent&) {
    Owner().SetLocalPosition(kZero);
}

}  // namespace SurvivalSample
