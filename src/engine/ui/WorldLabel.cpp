/*
 * Paints text at a pose in the world and lists the label with the UiSystem while it is enabled.
 */
#include "engine/ui/WorldLabel.h"

#include "engine/render/View.h"
#include "engine/ui/Painter.h"
#include "engine/ui/UiSystem.h"

namespace Tarvo {

void WorldLabel::Paint(QuadList& quads, const View& view) const {
    // Also guards the division by `style.size` below.
    if (style.size <= 0) return;
    const Object& owner = Owner();
    const Quat rotation = facesCamera ? view.rotation : owner.DrawRotation();
    // Turns style pixels into world units: with height 0.5 and size 64, an em of 64 pixels comes
    // out 0.5 units high.
    const Mat4 matrix = PoseMatrix(owner.DrawPosition(), rotation, owner.WorldScale() * (height / style.size));
    Painter painter(quads, matrix, {}, !onTop);
    block_.Paint(painter, style, kWhite);
}

void WorldLabel::OnEnable() {
    Service<UiSystem>().worldLabels.emplace_back(this);
}

void WorldLabel::OnDisable() {
    std::erase(Service<UiSystem>().worldLabels, Ref<WorldLabel>(this));
}

}  // namespace Tarvo
