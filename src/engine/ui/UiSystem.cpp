/*
 * Runs the interface's share of a frame: pointer routing in the Interface stage, and painting when
 * the overlay source registered by the constructor is called. Screen widgets go to one quad list
 * in tree order, and world labels to another from back to front.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/BuildDrawList.h"
#include "engine/ui/Painter.h"
#include "engine/ui/text/Typeface.h"

namespace Tarvo {

namespace {

Mat4 Flattened(Mat4 matrix) {
    // Clears the depth of the x axis, the y axis and the origin, so a widget's points all land at
    // z 0 however its object is tilted or placed.
    matrix[0].z = matrix[1].z = matrix[3].z = 0;
    return matrix;
}

}  // namespace

UiSystem::UiSystem() {
    AddOverlaySource([this](DrawList& list) { Paint(list); });
}

void UiSystem::Run(Stage stage) {
    if (stage != Stage::Interface) return;
    IsPointerOver();  // Settled before a click can change what is shown.
    router_.Route();
}

bool UiSystem::IsPointerOver() {
    // The first call in a frame fixes the answer for the later ones; the starting frame of -1
    // marks that nothing is worked out yet.
    if (pointerOverFrame_ != Time::Frame()) {
        pointerOverFrame_ = Time::Frame();
        pointerOver_ = widgets.CatcherAt(Pointer::Position()) != nullptr;
    }
    return pointerOver_;
}

void UiSystem::Paint(DrawList& list) {
    if (widgets.IsEmpty() && worldLabels.empty()) return;
    PaintWorldLabels(list.worldLabels, list.Eye());
    PaintOverlay(list.overlay);
    list.worldLabels.sheet = list.overlay.sheet = Service<Typeface>().Sheet();
}

void UiSystem::PaintOverlay(QuadList& quads) {
    for (const auto& [widget, inherited] : widgets.Shown()) {
        Painter painter(quads, Flattened(widget->Owner().DrawMatrix()), inherited);
        widget->Paint(painter);
    }
}

void UiSystem::PaintWorldLabels(QuadList& quads, const View& view) const {
    std::vector<Ref<WorldLabel>> backToFront = worldLabels;
    std::ranges::stable_sort(backToFront, {}, [&view](const Ref<WorldLabel>& label) {
        // False sorts before true, so labels on top are painted last. Negated distances put the
        // farthest first: 10 and 3 become -10 and -3.
        return std::pair(label->onTop, -Distance(label->Owner().DrawPosition(), view.position));
    });
    for (const Ref<WorldLabel>& label : backToFront) label->Paint(quads, view);
}

}  // namespace Tarvo
