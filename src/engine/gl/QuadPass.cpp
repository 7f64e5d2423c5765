/*
 * Draws the batches of a QuadList with one shader program, either in the world under a view
 * projection or flat on the screen in Screen units. Both ways lead to Draw, which uploads the
 * vertices once and then sets picture, scissor box and depth test for each batch. Blending, the
 * depth mask and the framebuffer stay as the caller set them, while the depth test is left as the
 * last batch had it.
 */
#include "engine/gl/QuadPass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Screen.h"
#include "engine/gl/Gl.h"
#include "engine/gl/QuadShaders.h"

namespace Tarvo {

namespace {

constexpr int kPictureUnit = 0, kSheetUnit = 1;
// Both triangles share the diagonal from corner 0 to corner 2, so a quad's corners must follow one
// another around its outline.
constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

// The quads are uploaded as one run of vertices, so padding inside a Quad would shift the vertices
// after it.
static_assert(sizeof(Quad) == 4 * sizeof(QuadVertex));
static_assert(offsetof(QuadVertex, greyed) == offsetof(QuadVertex, kind) + 1, "they are read as one attribute");

void Attribute(GLuint location, GLint count, GLenum type, std::size_t offset, GLboolean normalized = GL_FALSE) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, normalized, sizeof(QuadVertex), BufferOffset(offset));
}

std::vector<std::uint32_t> IndicesFor(std::size_t quads) {
    std::vector<std::uint32_t> indices;
    for (std::uint32_t quad = 0; quad < quads; ++quad) {
        // Quad 2, for example, owns vertices 8 to 11 and gets the indices 8, 9, 10, 8, 10, 11.
        for (const std::uint32_t corner : kQuadIndices) indices.push_back(4 * quad + corner);
    }
    return indices;
}

void Apply(const QuadState& state, Vec2 size) {
    const auto toCanvas = [size](Vec2 point) {
        return glm::ivec2(glm::round(glm::clamp(point / Screen::Size(), 0.0f, 1.0f) * size));
    };
    // Raising high to at least low turns an inverted clip rectangle into an empty one, since
    // glScissor rejects negative sizes. On a canvas 800 pixels wide, a clip edge at a quarter of
    // the screen's width becomes 200.
    const glm::ivec2 low = toCanvas(state.clipMin), high = glm::max(low, toCanvas(state.clipMax));
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    SetCapability(GL_DEPTH_TEST, state.depthTested);
}

}  // namespace

QuadPass::QuadPass(TextureCache& textures)
    : textures_(textures), program_(QuadShaders::kVertex, QuadShaders::kFragment) {
    program_.Use();
    program_.Set("uPicture", kPictureUnit);
    program_.Set("uSheet", kSheetUnit);
    program_.Set("uSheetRange", Vec2(DistanceSheet::kOutside, DistanceSheet::kInside));

    glBindVertexArray(layout_);
    // Each attribute pointer remembers the buffer bound at this moment, so vertices_ must be bound
    // first. Later refills of the same buffer keep the layout valid.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    Attribute(0, 3, GL_FLOAT, offsetof(QuadVertex, position));
    Attribute(1, 2, GL_FLOAT, offsetof(QuadVertex, point));
    Attribute(2, 4, GL_FLOAT, offsetof(QuadVertex, shape));
    Attribute(3, 1, GL_FLOAT, offsetof(QuadVertex, softness));
    // Normalised, so bytes 0 to 255 arrive as 0 to 1. Kind and greyed below keep their whole
    // values.
    Attribute(4, 4, GL_UNSIGNED_BYTE, offsetof(QuadVertex, color), GL_TRUE);
    Attribute(5, 2, GL_UNSIGNED_BYTE, offsetof(QuadVertex, kind));
    glBindVertexArray(0);
}

void QuadPass::DrawInWorld(const QuadList& quads, const Mat4& viewProjection, glm::ivec2 size) {
    Draw(quads, viewProjection, size);
}

void QuadPass::DrawOnScreen(const QuadList& quads, glm::ivec2 size) {
    Draw(quads, glm::ortho(0.0f, Screen::kWidth, 0.0f, Screen::Height()), size);
}

void QuadPass::Draw(const QuadList& quads, const Mat4& projection, glm::ivec2 size) {
    if (quads.Quads().empty()) return;
    Upload(quads);
    program_.Use();
    program_.Set("uProjection", projection);

    glEnable(GL_SCISSOR_TEST);
    for (const QuadList::Batch& batch : quads.Batches()) {
        if (batch.texture) textures_.Get(batch.texture).Bind(kPictureUnit);
        Apply(batch.state, size);
        // Batches count in quads, while GL wants indices and bytes: a batch whose first is 3
        // starts at index 18, which is byte 72.
        glDrawElements(GL_TRIANGLES, batch.count * Count(kQuadIndices), GL_UNSIGNED_INT,
                       BufferOffset(batch.first * sizeof(kQuadIndices)));
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void QuadPass::Upload(const QuadList& quads) {
    sheets_.ForgetDead();
    BindTexture(kSheetUnit, quads.sheet ? static_cast<GLuint>(sheets_.Get(quads.sheet).texture) : 0);
    BindTexture(kPictureUnit, 0);

    // The index buffer binding belongs to the vertex array, so this has to be bound before
    // indices_ is filled.
    glBindVertexArray(layout_);
    FillBuffer(GL_ARRAY_BUFFER, vertices_, quads.Quads(), GL_STREAM_DRAW);
    if (quads.Quads().size() > indexedQuads_) {
        // Indices depend only on the number of quads, so they are kept between calls. Doubling
        // makes refills rare: a list of 100 quads prepares for 200, and the next refill waits for
        // 201.
        indexedQuads_ = 2 * quads.Quads().size();
        FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_, IndicesFor(indexedQuads_), GL_STATIC_DRAW);
    }
}

void QuadPass::GpuSheet::Upload(const DistanceSheet& source) {
    BindTexture(kSheetUnit, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, DistanceSheet::kWidth, source.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 source.texels.data());
    SetSampling(GL_LINEAR, GL_LINEAR);
}

}  // namespace Tarvo
