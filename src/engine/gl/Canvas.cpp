/*
 * Draws into multisampled renderbuffers and resolves them into a single-sampled one that can be
 * copied out. A picture goes through Begin, the drawing, Resolve and then any of the copies, which
 * read flat_ and so show whatever was last resolved. All of them use the size given to the latest
 * Begin, and each leaves its own framebuffer bindings behind.
 */
#include "engine/gl/Canvas.h"

#include "engine/core/Error.h"
#include "engine/gl/Gl.h"

namespace Tarvo {
namespace {

constexpr int kSamples = 4;

}  // namespace

void Canvas::Begin(glm::ivec2 size) {
    // The exchange stores the new size before Allocate reads it, and storage is remade only when
    // the size changes.
    if (std::exchange(size_, size) != size) Allocate();
    glBindFramebuffer(GL_FRAMEBUFFER, sampled_);
    glViewport(0, 0, size.x, size.y);
}

void Canvas::Resolve() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, flat_);
    // OpenGL ES resolves samples only between equal rectangles and matching colour formats, so
    // both colour buffers are GL_RGBA8.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Spares a tiled GPU from writing the samples out to memory.
    const GLenum spent[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    // This has to follow the blit, because the samples and the depth are undefined from here on.
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, Count(spent), spent);
}

void Canvas::CopyToWindow(glm::ivec2 lowerLeft) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, flat_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Framebuffer 0 is the window. Clearing it leaves black borders where the picture does not
    // reach.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const glm::ivec2 upperRight = lowerLeft + size_;
    glBlitFramebuffer(0, 0, size_.x, size_.y, lowerLeft.x, lowerLeft.y, upperRight.x, upperRight.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void Canvas::CopyToBoundTexture(unsigned target) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, flat_);
    // Writes into level 0 of the texture bound to the active unit, which must already have storage
    // large enough for the picture.
    glCopyTexSubImage2D(target, 0, 0, 0, 0, 0, size_.x, size_.y);
}

Bitmap Canvas::Read() const {
    Bitmap picture(size_.x, size_.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, flat_);
    // Rows arrive bottom first. At four bytes a pixel they also fit OpenGL's default row alignment
    // without padding.
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

void Canvas::Allocate() {
    const auto attach = [this](GLuint framebuffer, GLenum attachment, GLuint buffer, GLenum format, int samples) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size_.x, size_.y);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    // Zero samples makes ordinary storage, which can be read and copied directly.
    attach(flat_, GL_COLOR_ATTACHMENT0, flatColor_, GL_RGBA8, 0);
    attach(sampled_, GL_COLOR_ATTACHMENT0, sampledColor_, GL_RGBA8, kSamples);
    attach(sampled_, GL_DEPTH_ATTACHMENT, sampledDepth_, GL_DEPTH_COMPONENT24, kSamples);
    // The last attach left sampled_ bound, so this checks the colour and depth pair at the
    // requested size.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Fail("the graphics driver cannot draw a picture of {}x{} pixels; choose another size", size_.x, size_.y);
    }
}

}  // namespace Tarvo
