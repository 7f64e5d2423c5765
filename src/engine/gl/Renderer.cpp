#include "engine/gl/Renderer.h"

#include "engine/gl/Gl.h"

namespace Tarvo {

const Canvas& Renderer::Draw(const DrawList& list, glm::ivec2 size) {
    meshes_.ForgetDead();
    textures_.ForgetDead();

    insets_.resize(list.Insets().size());
    for (std::size_t i = 0; i < insets_.size(); ++i) {
        const DrawList& inset = list.Insets()[i];
        const TexturePtr& target = inset.Target();
        Paint(inset, insets_[i], {target->Pixels().width, target->Pixels().height});
        textures_.Get(target).Bind();
        insets_[i].CopyToBoundTexture();
        if (target->Options().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    }

    Paint(list, screen_, size);
    return screen_;
}

void Renderer::Paint(const DrawList& list, Canvas& canvas, glm::ivec2 size) {
    world_.Draw(list, canvas, size);
    quads_.DrawInWorld(list.worldLabels, list.Eye().viewProjection, size);
    canvas.Resolve();
    quads_.DrawOnScreen(list.overlay, size);  // Quads smooth their own edges and need no samples.
}

}  // namespace Tarvo
