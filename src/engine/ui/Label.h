#pragma once

#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/text/TextBlock.h"

namespace Tarvo {

/// UTF-8 text on the screen, with line breaks and emoji. The widget's colour tints the style's, and its alpha fades
/// the outline too.
class Label : public Widget {
public:
    TextStyle style;

    explicit Label(std::string_view text = "", TextStyle look = {}) : style(look) { SetText(text); }

    /// Cheap when the text is the same as before.
    void SetText(std::string_view text) { block_.SetText(text); }
    const std::string& Text() const { return block_.Text(); }
    /// The pixels that the text takes up, after wrapping and shrinking.
    Vec2 Measure() const { return block_.Measure(style); }

    void Paint(Painter& painter) const override { block_.Paint(painter, style, color); }

private:
    TextBlock block_;
};

}  // namespace Tarvo
