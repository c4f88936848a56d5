// A shader program with uniform values of its own. Programs with equal sources share the compiled code.
#pragma once

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Ref.h"

#include <array>
#include <string_view>

namespace engine {

class Shader;
class Texture;

class Program final : public Ref {
public:
    /// Hands the fragment stage `v_texCoord` and the premultiplied `v_color`. Positions arrive transformed.
    static const std::string_view kVertexSource;

    /// The sampler `u_texture` is the texture being drawn. Null, and logged, when the sources do not compile.
    static RefPtr<Program> create(std::string_view vertexSource, std::string_view fragmentSource);
    /// Texture times colour: what a sprite is drawn with unless it is given another.
    static Program* standard();

    explicit Program(Shader& shader) : shader_(shader) {}

    // A uniform is zero until it is set, and a name that the sources lack is ignored. Values are read when
    // the renderer flushes.
    void setUniform(std::string_view name, int value);
    void setUniform(std::string_view name, float value);
    void setUniform(std::string_view name, Vec2 value);
    void setUniform(std::string_view name, Size value);
    void setUniform(std::string_view name, ColorF value);
    void setUniform(std::string_view name, Texture* texture);

    /// For the renderer: makes this the program in use. False when it cannot be compiled.
    bool use();

private:
    struct Value {
        std::array<float, 4> numbers{};
        RefPtr<Texture> texture;
    };

    Value& valueOf(std::string_view name);

    Shader& shader_;
    std::map<std::string, Value, std::less<>> values_;
};

} // namespace engine
