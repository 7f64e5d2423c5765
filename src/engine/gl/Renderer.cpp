/*
 * Paints the insets of a draw list first and copies each into its texture or cube face, so that
 * the main picture painted after them can show them. Insets nested inside an inset are not drawn.
 */
#include "engine/gl/Renderer.h"

#include "engine/gl/Gl.h"

namespace Tarvo {

const Canvas& Renderer::Draw(const DrawList& list, glm::ivec2 size) {
    meshes_.ForgetDead();
    textures_.ForgetDead();
    cubes_.ForgetDead();

    // Canvases are matched to insets by index and kept between calls.
    insets_.resize(list.Insets().size());
    for (std::size_t i = 0; i < insets_.size(); ++i) DrawInset(list.Insets()[i], insets_[i]);

    Paint(list, screen_, size);
    return screen_;
}

void Renderer::DrawInset(const DrawList& inset, Canvas& canvas) {
    const auto& [texture, cube, face] = inset.Target();
    if (cube) {
        Paint(inset, canvas, glm::ivec2(cube->Size()));
        cubes_.Get(cube).CopyFace(face, canvas);
        return;
    }
    Paint(inset, canvas, {texture->Pixels().width, texture->Pixels().height});
    textures_.Get(texture).Bind();
    canvas.CopyToBoundTexture(GL_TEXTURE_2D);
    if (texture->Options().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Renderer::Paint(const DrawList& list, Canvas& canvas, glm::ivec2 size) {
    world_.Draw(list, canvas, size);
    // World labels go in before the resolve, while the canvas still has the world's depth to test
    // them against.
    quads_.DrawInWorld(list.worldLabels, list.Eye().viewProjection, size);
    canvas.Resolve();
    quads_.DrawOnScreen(list.overlay, size);  // Quads smooth their own edges and need no samples.
}

}  // namespace Tarvo
