#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Texture.h"

namespace Tarvo {

/// An unlit picture in the world, centred on its object in the object's x-y plane. It reads the right way round to
/// someone who looks along the object's z axis.
class Sprite : public Drawable {
public:
    Sprite() = default;
    explicit Sprite(TexturePtr picture, Vec2 extent = {1, 1}) : texture(std::move(picture)), size(extent) {}

    TexturePtr texture;  ///< Without one the sprite is a plain rectangle.
    Vec2 size{1, 1};
    Color color = kWhite;
    bool facesCamera = false;
    int order = 0;  ///< See Material::order.

    void Draw(DrawList& list) override;
};

}  // namespace Tarvo
