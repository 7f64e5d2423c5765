#pragma once

#include <optional>
#include <string>

#include "engine/ui/TextStyle.h"
#include "engine/ui/text/TextLayout.h"

namespace Tarvo {

/// A text and its layout, which is worked out when first needed and kept until the text or its flow changes.
class TextBlock {
public:
    void SetText(std::string_view text);
    const std::string& Text() const { return text_; }

    Vec2 Measure(const TextStyle& style) const;
    void Paint(Painter& painter, const TextStyle& style, Color tint) const;

private:
    const TextLayout& Layout(const TextStyle& style) const;
    float PixelsPerEm(const TextStyle& style) const;

    std::string text_;
    mutable std::optional<TextFlow> flow_;  ///< What `layout_` was made for.
    mutable TextLayout layout_;
};

}  // namespace Tarvo
