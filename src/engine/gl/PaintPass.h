#pragma once

#include <memory>

#include "engine/gl/GpuTexture.h"
#include "engine/gl/ShaderProgram.h"
#include "engine/render/PaintTexture.h"

namespace Tarvo {

/// Runs the stamps of paint textures, by drawing their triangles in texture space.
class PaintPass {
public:
    explicit PaintPass(TextureCache& textures) : textures_(textures) {}

    /// Runs the stamps that are new since the last call. It changes the framebuffer, so call it between pictures.
    void CatchUp(const PaintTexturePtr& paint);
    void Bind(const PaintTexturePtr& paint, int unit);
    void ForgetDead() { sheets_.ForgetDead(); }

private:
    struct Sheet {
        void Upload(const PaintTexture& source);

        GlTexture paint;
        GlTexture before;  ///< A shader cannot read the texture that it draws into, so it reads this copy.
        GlFramebuffer target;
        int stampsDone = 0;
    };

    void Prepare(const Sheet& sheet, glm::ivec2 size);
    void Draw(const Stamp& stamp, const Sheet& sheet, glm::ivec2 size);

    TextureCache& textures_;
    GpuCache<PaintTexture, Sheet> sheets_;
    std::unique_ptr<ShaderProgram> program_;  ///< Compiled when first needed: most scenes never paint.
    GlVertexArray layout_;
    GlBuffer corners_;
};

}  // namespace Tarvo
