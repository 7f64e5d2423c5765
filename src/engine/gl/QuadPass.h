#pragma once

#include "engine/gl/GpuTexture.h"
#include "engine/gl/ShaderProgram.h"
#include "engine/render/QuadList.h"

namespace Tarvo {

/// Draws widgets and labels over what is on the canvas. It expects premultiplied blending and no depth writes.
class QuadPass {
public:
    explicit QuadPass(TextureCache& textures);

    /// `size` is the canvas's, in its own pixels.
    void DrawInWorld(const QuadList& quads, const Mat4& viewProjection, glm::ivec2 size);
    void DrawOnScreen(const QuadList& quads, glm::ivec2 size);

private:
    struct GpuSheet {
        void Upload(const DistanceSheet& source);
        GlTexture texture;
    };

    void Draw(const QuadList& quads, const Mat4& projection, glm::ivec2 size);
    void Upload(const QuadList& quads);

    TextureCache& textures_;
    GpuCache<const DistanceSheet, GpuSheet> sheets_;
    ShaderProgram program_;
    GlVertexArray layout_;
    GlBuffer vertices_, indices_;
    std::size_t indexedQuads_ = 0;
};

}  // namespace Tarvo
