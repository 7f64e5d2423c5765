#pragma once

#include <string_view>

#include "engine/gl/GlObject.h"
#include "engine/math/Vector.h"

namespace Tarvo {

/// A linked pair of shaders. The sources leave out the version line and the precisions: all is GLSL ES 3.00 and highp.
class ShaderProgram {
public:
    /// Both stages start with `shared`. Fails with the driver's message if they do not compile.
    ShaderProgram(std::string_view vertex, std::string_view fragment, std::string_view shared = {});

    void Use() const;

    /// These need the program to be in use, and ignore a uniform that it does not have. An int also sets a sampler.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Mat4& value) const;

    void BindBlock(const char* block, unsigned bindingPoint) const;

private:
    GlProgram program_;
};

}  // namespace Tarvo
