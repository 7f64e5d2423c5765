#pragma once

#include "engine/gl/GlObject.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace Tarvo {

/// A multisampled surface with depth, and the flat picture that it resolves to.
class Canvas {
public:
    /// Makes the multisampled surface the one that is drawn to, uncleared.
    void Begin(glm::ivec2 size);
    /// Averages the samples into the flat picture, which is drawn to from then on.
    void Resolve() const;

    /// These three copy the flat picture.
    void CopyToWindow(glm::ivec2 lowerLeft) const;
    void CopyToBoundTexture(unsigned target) const;
    Bitmap Read() const;

private:
    void Allocate();

    glm::ivec2 size_{0, 0};
    GlFramebuffer sampled_, flat_;
    GlRenderbuffer sampledColor_, sampledDepth_, flatColor_;
};

}  // namespace Tarvo
