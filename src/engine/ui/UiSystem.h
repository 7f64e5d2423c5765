#pragma once

#include <functional>

#include "engine/core/Service.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/WidgetTree.h"
#include "engine/ui/WorldLabel.h"

namespace Tarvo {

class DrawList;

/// The module's part in the frame: it routes the pointer and paints the widgets.
class UiSystem final : public System {
public:
    WidgetTree widgets;
    std::vector<Ref<WorldLabel>> worldLabels;
    std::function<void()> clickFeedback;

    UiSystem();

    void Run(Stage stage) override;
    bool IsPointerOver();

private:
    void Paint(DrawList& list);
    void PaintOverlay(QuadList& quads);
    void PaintWorldLabels(QuadList& quads, const View& view) const;

    PointerRouter router_{widgets};
    bool pointerOver_ = false;
    std::int64_t pointerOverFrame_ = -1;
};

}  // namespace Tarvo
