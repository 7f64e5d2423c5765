#pragma once

// For this folder's source files only, so that OpenGL stays out of every other header.

#include <GLES3/gl3.h>

#include <cstddef>
#include <iterator>

namespace Tarvo {

/// OpenGL takes offsets into buffers as pointers.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

/// Binds the buffer and replaces its contents.
void FillBuffer(GLenum target, GLuint buffer, const auto& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(std::size(items) * sizeof(*std::data(items))), std::data(items),
                 usage);
}

/// Of the bound 2D texture.
inline void SetSampling(GLint shrinking, GLint enlarging, GLint wrap = GL_CLAMP_TO_EDGE) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

inline void BindTexture(int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

inline void SetCapability(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

}  // namespace Tarvo
