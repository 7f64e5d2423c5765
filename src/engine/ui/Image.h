#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Widget.h"

namespace Tarvo {

/// From the left, from the bottom, or clockwise from the top.
enum class FillMode { Horizontal, Vertical, Radial };

/// A texture stretched over the widget and tinted by its colour. Without a texture it is a plain patch of the colour.
class Image : public Widget {
public:
    TexturePtr texture;
    float fill = 1;  ///< The share that is shown.
    FillMode fillMode = FillMode::Horizontal;
    float radius = 0;  ///< Of the corners.

    explicit Image(TexturePtr picture = nullptr, Vec2 pixels = {100, 100}, Color tint = kWhite)
        : Widget(pixels, tint), texture(std::move(picture)) {}

    void Paint(Painter& painter) const override;
};

}  // namespace Tarvo
