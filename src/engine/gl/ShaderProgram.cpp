/*
 * Builds a program from a vertex and a fragment source and sets its uniforms by name. Each source
 * is put behind the common preamble and the shared text, compiled and attached, and then the pair
 * is linked. An absent uniform has location -1, which GL ignores.
 */
#include "engine/gl/ShaderProgram.h"

#include <array>
#include <string>

#include "engine/core/Error.h"
#include "engine/gl/Gl.h"

namespace Tarvo {
namespace {

// GLSL wants the version line before everything else, so the string opens with it directly and
// Attach puts this text first. Fragment shaders in GLSL ES have no default precision for floats,
// nor has either stage for shadow samplers.
constexpr std::string_view kPreamble = R"(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;
)";

// Shader and program logs are read by functions of the same signature, so `read` can be either. GL
// cuts a longer log to fit and ends it with a null; a log without a line break is returned whole.
std::string FirstLineOfLog(GLuint object, decltype(glGetShaderInfoLog) read) {
    std::array<char, 512> log{};
    read(object, Count(log), nullptr, log.data());
    const std::string text = log.data();
    return text.substr(0, text.find('\n'));
}

void Attach(GLuint program, GLenum stage, std::string_view shared, std::string_view body) {
    const std::string source = fmt::format("{}{}\n{}", kPreamble, shared, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lasts as long as the program.

    GLint compiled = 0;
    // Deleting an attached shader only marks it, so its status and log can still be read here.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == 0)
        Fail("the graphics driver cannot compile a shader: {}", FirstLineOfLog(shader, glGetShaderInfoLog));
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view vertex, std::string_view fragment, std::string_view shared) {
    Attach(program_, GL_VERTEX_SHADER, shared, vertex);
    Attach(program_, GL_FRAGMENT_SHADER, shared, fragment);
    glLinkProgram(program_);

    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked == 0)
        Fail("the graphics driver cannot link a shader: {}", FirstLineOfLog(program_, glGetProgramInfoLog));
}

void ShaderProgram::Use() const {
    glUseProgram(program_);
}

void ShaderProgram::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(program_, uniform), value);
}

void ShaderProgram::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(program_, uniform), value);
}

void ShaderProgram::Set(const char* uniform, Vec2 value) const {
    glUniform2f(glGetUniformLocation(program_, uniform), value.x, value.y);
}

void ShaderProgram::Set(const char* uniform, Vec4 value) const {
    glUniform4f(glGetUniformLocation(program_, uniform), value.x, value.y, value.z, value.w);
}

void ShaderProgram::Set(const char* uniform, const Mat4& value) const {
    // The matrix is passed as 16 floats from its first column on, in the column order GL expects,
    // so nothing is transposed.
    glUniformMatrix4fv(glGetUniformLocation(program_, uniform), 1, GL_FALSE, &value[0].x);
}

void ShaderProgram::BindBlock(const char* block, unsigned bindingPoint) const {
    const GLuint index = glGetUniformBlockIndex(program_, block);
    // A block that the program does not have, or that the linker dropped as unused, is skipped,
    // because binding an invalid index is a GL error.
    if (index != GL_INVALID_INDEX) glUniformBlockBinding(program_, index, bindingPoint);
}

}  // namespace Tarvo
