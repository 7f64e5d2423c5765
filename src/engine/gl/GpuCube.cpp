/*
 * Allocates a cube map with black faces, then replaces them one at a time with the flat picture of
 * a Canvas. Upload must come before CopyFace, which only writes into existing storage.
 */
#include "engine/gl/GpuCube.h"

#include "engine/gl/Gl.h"

namespace Tarvo {

void GpuCube::Upload(const CubeTexture& source) {
    const Bitmap black(source.Size(), source.Size(), kBlack);
    Bind(0);
    for (int face = 0; face < CubeTexture::kFaces; ++face) {
        // OpenGL numbers the face targets consecutively.
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, GL_RGBA8, black.width, black.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, black.pixels.data());
    }
    // The default filter expects mipmaps, and without them the cube would be incomplete.
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void GpuCube::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_CUBE_MAP, texture_);
}

void GpuCube::CopyFace(int face, const Canvas& picture) const {
    Bind(0);
    picture.CopyToBoundTexture(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face);
}

}  // namespace Tarvo
