// The compiled form of one pair of shader sources, shared by every Program made from them.
#pragma once

#include "graphics/GlContext.h"

#include <string>
#include <vector>

namespace engine {

class Shader final {
public:
    /// The locations of `a_position`, `a_texCoord` and `a_color`.
    enum Attribute : unsigned { kPosition, kTexCoord, kColor };

    struct Uniform {
        std::string name;
        int location = 0;
        unsigned type = 0;
    };

    /// The same object for the same sources, for the life of the process.
    static Shader& of(std::string_view vertexSource, std::string_view fragmentSource);
    Shader(std::string_view vertexSource, std::string_view fragmentSource);

    /// Compiles once for each context, and logs a failure. Needs a context.
    bool compile();
    unsigned name() const { return handle_.name(); }
    const std::vector<Uniform>& uniforms() const { return uniforms_; }

private:
    bool link();
    void listUniforms();

    std::string vertexSource_;
    std::string fragmentSource_;
    gl::Handle handle_{gl::Handle::Kind::Program};
    bool linked_ = false;
    std::vector<Uniform> uniforms_;
};

} // namespace engine
