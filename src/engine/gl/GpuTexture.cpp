/*
 * Sends a Texture's pixels to the GPU and sets filtering and wrapping from its options.
 */
#include "engine/gl/GpuTexture.h"

#include "engine/gl/Gl.h"

namespace Tarvo {

void GpuTexture::Upload(const Texture& source) {
    const Bitmap& bitmap = source.Pixels();
    const TextureOptions& options = source.Options();
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    // The smaller levels are computed from level 0, so its pixels must be there first.
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);

    const GLint filter = options.smooth ? GL_LINEAR : GL_NEAREST;
    // Mipmaps apply only to shrinking, so with them on, smooth affects enlarging alone.
    SetSampling(options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter, filter,
                options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void GpuTexture::Bind(int unit) const {
    BindTexture(unit, texture_);
}

}  // namespace Tarvo
