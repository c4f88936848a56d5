/*
 * Keeps one GL program for each distinct pair of sources and builds it on demand. A lookup only
 * stores the sources; compiling attaches both stages, fixes the attribute locations, links and
 * then lists the uniforms. The outcome is kept beside the handle, and while that handle exists
 * later calls just return it.
 */
#include "graphics/Shader.h"

#include "core/Log.h"
#include "core/Singleton.h"

#include <GLES2/gl2.h>

#include <deque>

namespace engine {
namespace {

// Longer logs and names are cut to 1023 characters and a closing zero.
constexpr int kLongestText = 1024;

bool attachStage(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(program, stage);
    } else {
        char reason[kLongestText] = "";
        glGetShaderInfoLog(stage, kLongestText, nullptr, reason);
        log::error("a shader does not compile: {}", reason);
    }
    // An attached stage lives on until the program lets go of it; one that failed is freed here.
    glDeleteShader(stage);
    return compiled;
}

} // namespace

Shader& Shader::of(std::string_view vertexSource, std::string_view fragmentSource) {
    // A deque leaves its elements in place when it grows at the end, so references handed out
    // earlier stay valid.
    auto& shaders = immortal<std::deque<Shader>>();
    for (Shader& shader : shaders)
        if (shader.fragmentSource_ == fragmentSource && shader.vertexSource_ == vertexSource)
            return shader;
    return shaders.emplace_back(vertexSource, fragmentSource);
}

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource)
    : vertexSource_(vertexSource), fragmentSource_(fragmentSource) {}

bool Shader::compile() {
    if (handle_.exists())
        return linked_;
    handle_.create();
    // The first failure ends the chain: without a vertex stage the fragment stage is not tried,
    // and its errors are not logged.
    linked_ = attachStage(name(), GL_VERTEX_SHADER, vertexSource_) &&
              attachStage(name(), GL_FRAGMENT_SHADER, fragmentSource_) && link();
    if (linked_)
        listUniforms();
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        log::error("OpenGL error 0x{:04X} in {} {} {}", error, __FILE__, __func__, __LINE__);
    return linked_;
}

bool Shader::link() {
    // Locations take effect only at the next link, so they are bound before it.
    glBindAttribLocation(name(), kPosition, "a_position");
    glBindAttribLocation(name(), kTexCoord, "a_texCoord");
    glBindAttribLocation(name(), kColor, "a_color");
    glLinkProgram(name());
    GLint linked = GL_FALSE;
    glGetProgramiv(name(), GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[kLongestText] = "";
        glGetProgramInfoLog(name(), kLongestText, nullptr, reason);
        log::error("a program does not link: {}", reason);
    }
    return linked;
}

void Shader::listUniforms() {
    uniforms_.clear();
    GLint count = 0;
    glGetProgramiv(name(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char uniformName[kLongestText] = "";
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(name(), i, kLongestText, nullptr, &length, &type, uniformName);
        uniforms_.push_back({uniformName, glGetUniformLocation(name(), uniformName), type});
    }
}

} // namespace engine
