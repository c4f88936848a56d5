/*
 * Stores uniform values by name for each program and sends them when the program is put to use.
 * The setters only write to values_; use() then walks the uniforms that the shared Shader reports
 * and looks up each one. Setting a value therefore needs no GL context.
 */
#include "graphics/Program.h"

#include "core/Singleton.h"
#include "graphics/Shader.h"
#include "graphics/Texture.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

constexpr std::string_view kDrawnTexture = "u_texture";

constexpr std::string_view kStandardSource = R"(
precision highp float;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord); })";

struct StandardProgram {
    RefPtr<Program> program = makeRef<Program>(Shader::of(Program::kVertexSource, kStandardSource));
};

// Leaves unit 0 active again, because the texture to be drawn is bound afterwards without choosing
// a unit.
void bindSampler(GLint location, int unit, Texture* texture) {
    glUniform1i(location, unit);
    glActiveTexture(GL_TEXTURE0 + unit);
    if (texture)
        texture->bind();
    else
        glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
}

// The type the shader declares decides how many numbers are sent, whichever setter stored them.
// Types not listed here are left alone.
void sendNumbers(const Shader::Uniform& uniform, const std::array<float, 4>& numbers) {
    switch (uniform.type) {
    case GL_FLOAT:
        return glUniform1fv(uniform.location, 1, numbers.data());
    case GL_FLOAT_VEC2:
        return glUniform2fv(uniform.location, 1, numbers.data());
    case GL_FLOAT_VEC3:
        return glUniform3fv(uniform.location, 1, numbers.data());
    case GL_FLOAT_VEC4:
        return glUniform4fv(uniform.location, 1, numbers.data());
    case GL_INT:
    case GL_BOOL:
        return glUniform1i(uniform.location, static_cast<GLint>(numbers[0]));
    default:
        return;
    }
}

} // namespace

constexpr std::string_view Program::kVertexSource = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = a_position;
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

RefPtr<Program> Program::create(std::string_view vertexSource, std::string_view fragmentSource) {
    Shader& shader = Shader::of(vertexSource, fragmentSource);
    // Without a context nothing can be compiled yet, so the program is returned untested and use()
    // finds any error later.
    return !gl::hasContext() || shader.compile() ? makeRef<Program>(shader) : nullptr;
}

Program* Program::standard() {
    return immortal<StandardProgram>().program;
}

Program::Value& Program::valueOf(std::string_view name) {
    const auto found = values_.find(name);
    // The lookup works on the view, and a string is built just for a new name. A new entry starts
    // as zeros and no texture.
    return found != values_.end() ? found->second : values_[std::string(name)];
}

void Program::setUniform(std::string_view name, int value) {
    setUniform(name, static_cast<float>(value));
}

void Program::setUniform(std::string_view name, float value) {
    // The components not given become zero, here and in the setters below.
    valueOf(name).numbers = {value};
}

void Program::setUniform(std::string_view name, Vec2 value) {
    valueOf(name).numbers = {value.x, value.y};
}

void Program::setUniform(std::string_view name, Size value) {
    valueOf(name).numbers = {value.width, value.height};
}

void Program::setUniform(std::string_view name, ColorF value) {
    valueOf(name).numbers = {value.r, value.g, value.b, value.a};
}

void Program::setUniform(std::string_view name, Texture* texture) {
    valueOf(name).texture = texture;
}

bool Program::use() {
    if (!shader_.compile())
        return false;
    glUseProgram(shader_.name());
    // Every uniform is sent, set or not, since the shader still holds the values of its last user.
    int unit = 0;
    // Units are counted from 1, since unit 0 belongs to u_texture, whose sampler keeps its initial
    // value of 0. Two further samplers get units 1 and 2.
    for (const auto& uniform : shader_.uniforms()) {
        if (uniform.type != GL_SAMPLER_2D)
            sendNumbers(uniform, valueOf(uniform.name).numbers);
        else if (uniform.name != kDrawnTexture)
            bindSampler(uniform.location, ++unit, valueOf(uniform.name).texture);
    }
    return true;
}

} // namespace engine
