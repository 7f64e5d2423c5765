#pragma once

#include <utility>

namespace Tarvo {

enum class GlKind { Buffer, Texture, VertexArray, Framebuffer, Renderbuffer, Program };

namespace Detail {
unsigned CreateGlObject(GlKind kind);
void DeleteGlObject(GlKind kind, unsigned name);
}  // namespace Detail

/// Owns one OpenGL object and stands for its name in calls. Its context must be current when it is made and destroyed.
template <GlKind kKind>
class GlObject {
public:
    GlObject() : name_(Detail::CreateGlObject(kKind)) {}
    GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~GlObject() { Detail::DeleteGlObject(kKind, name_); }

    operator unsigned() const { return name_; }

private:
    unsigned name_;
};

using GlBuffer = GlObject<GlKind::Buffer>;
using GlTexture = GlObject<GlKind::Texture>;
using GlVertexArray = GlObject<GlKind::VertexArray>;
using GlFramebuffer = GlObject<GlKind::Framebuffer>;
using GlRenderbuffer = GlObject<GlKind::Renderbuffer>;
using GlProgram = GlObject<GlKind::Program>;

}  // namespace Tarvo
