/*
 * Picks the OpenGL call that makes or deletes an object of a given GlKind, which lets the GlObject
 * template own any of them while its header stays free of OpenGL.
 */
#include "engine/gl/GlObject.h"

#include <GLES3/gl3.h>

namespace Tarvo::Detail {

unsigned CreateGlObject(GlKind kind) {
    GLuint name = 0;
    switch (kind) {
        case GlKind::Buffer: glGenBuffers(1, &name); break;
        case GlKind::Texture: glGenTextures(1, &name); break;
        case GlKind::VertexArray: glGenVertexArrays(1, &name); break;
        case GlKind::Framebuffer: glGenFramebuffers(1, &name); break;
        case GlKind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        // Programs alone are returned by value instead of being written through a pointer.
        case GlKind::Program: name = glCreateProgram(); break;
    }
    return name;
}

void DeleteGlObject(GlKind kind, unsigned name) {
    // A moved-from GlObject passes 0 here, which OpenGL's delete calls silently ignore.
    switch (kind) {
        case GlKind::Buffer: glDeleteBuffers(1, &name); break;
        case GlKind::Texture: glDeleteTextures(1, &name); break;
        case GlKind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case GlKind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case GlKind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case GlKind::Program: glDeleteProgram(name); break;
    }
}

}  // namespace Tarvo::Detail
