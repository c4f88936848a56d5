// The painting library's helpers: stroke interpolation, shader programs and pixels.
#pragma once

#include "Prelude.h"
#include "core/Color.h"

#include <string_view>

namespace engine {
class Image;
class Node;
class Program;
class Sprite;
} // namespace engine

namespace velmira {

class ScribbleUtil final {
public:
    static ScribbleUtil* getInstance();

    /// Points a whole `step` (at least 1) apart that start at `from` and stop short of `to`.
    std::vector<Vec2> interpolate(Vec2 from, Vec2 to, float step) const;

    /// Compiles a program and keeps it in the program cache under `name`. Null when it does not compile.
    Program* loadGLProgram(std::string_view vertexSource, std::string_view fragmentSource,
                           const std::string& name) const;
    /// Gives the program to every sprite from the node down.
    void setGLProgram(Node* node, Program* program) const;
    std::string createUniqueGLProgramName(std::string_view base, const void* owner) const;

    /// The pixel under a point measured from the lower left; for a point outside, the nearest one.
    Color getColor(const Image& image, Vec2 point) const;
    /// Draws the sprite into a new image, for which it is moved to the image's middle.
    RefPtr<Image> getImage(Sprite& sprite) const;

    /// Despite its name, the wall clock in milliseconds. It wraps.
    std::int32_t getCurrentTimeByMicroseconds() const;
};

} // namespace velmira
