// One pass of drawing: collects what nodes submit and sends it out in as few GL draws as it can.
#pragma once

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Ref.h"
#include "graphics/Blend.h"

#include <functional>
#include <optional>
#include <span>

namespace engine {

class Framebuffer;
class Program;
class Texture;

struct Vertex {
    Vec2 position;
    Vec2 texCoord;
    Color color; ///< Not premultiplied.
};

/// Consecutive geometry with an equal material goes out as one draw.
struct Material {
    Texture* texture = nullptr; ///< Null draws the plain colour.
    Blend blend = kBlendNormal;
    Program* program = nullptr; ///< Null for texture times colour.
    float globalZ = 0;
    bool tiny = false; ///< Drawn at a fraction of its size, where plain filtering would skip most pixels.
};

/// The texture coordinates at two opposite corners of a rectangle; swapping them mirrors the picture.
struct TexCoords {
    Vec2 lowerLeft{0, 1};
    Vec2 upperRight{1, 0};
};

class Renderer final {
public:
    /// A pass over the screen's viewport, which starts black.
    Renderer();
    /// A pass over what the framebuffer holds; the world's origin is its lower left corner.
    explicit Renderer(Framebuffer& target);
    Renderer(const Renderer&) = delete;
    ~Renderer();

    void drawRect(const Material& material, const Affine& toWorld, const Rect& rect, Color color,
                  const TexCoords& texCoords = {});
    /// Four corners, in order round the edge.
    void drawQuad(const Material& material, const Affine& toWorld, std::span<const Vertex, 4> corners);
    void drawTriangles(const Material& material, const Affine& toWorld, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices);

    /// Until the matching pop, only what lies inside this rectangle of the world, and any outer one, is
    /// drawn.
    void pushScissor(const Rect& world);
    void popScissor();

    /// Until the matching pop, drawing shows only where `drawShape` draws an alpha above the threshold, or,
    /// when inverted, only elsewhere. Masks nest eight deep.
    void pushMask(const std::function<void()>& drawShape, float alphaThreshold, bool inverted);
    void popMask();

    /// Draws everything submitted so far, in order of global z. Call it at the end of the pass.
    void flush();

    float pixelsPerPoint() const { return toPixels_.a; }
    /// The nearest point of the world that lies on a corner of the target's pixels.
    Vec2 snapToPixel(Vec2 world) const;
    /// GL draws made so far.
    int drawCount() const { return drawCount_; }

private:
    struct Batch;
    struct Mask;
    static constexpr int kNoMask = -1;

    Renderer(Framebuffer* target, const Rect& viewport, Size world);

    Batch* submit(Material material, const Affine& toWorld, std::span<const Vertex> vertices,
                  std::span<const std::uint16_t> indices);
    Batch& batchFor(const Material& material, std::size_t firstVertex);
    void noteDrawn(const Rect& pixels);
    void beginTarget(bool covered);
    void setScissor(const Rect& pixels) const;
    void applyMask(int index);
    void writeMask(int index);
    void drawBatch(const Batch& batch, Program& program);

    Framebuffer* target_;
    Rect viewport_;
    Affine toPixels_;
    Affine pixelsToClip_;
    bool clearPending_;
    int drawCount_ = 0;

    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    std::vector<Batch> batches_;
    std::vector<Rect> scissors_; ///< In pixels of the viewport; the first is all of it.
    std::vector<Mask> masks_;
    int openMask_ = kNoMask;
    int shapedMask_ = kNoMask;     ///< The mask whose shape is being submitted.
    std::vector<int> stencilBits_; ///< The mask that each bit of the stencil buffer holds.
};

} // namespace engine
