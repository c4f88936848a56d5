/*
 * Collects drawing as batches of triangles and sends them to GL in flush(). The draw calls go
 * through submit(), which transforms vertices to clip space, drops what cannot be seen, and joins
 * the last batch where batchFor() finds the state equal. Scissors and masks are stacks kept while
 * collecting; each batch records the ones in force. flush() sorts by globalZ, skips what is
 * hidden, and writes a mask into the stencil just before a batch needs it. Batches and masks refer
 * to shared vectors by index, so these are emptied together, and not while a mask is open.
 */
#include "graphics/Renderer.h"

#include "core/Log.h"
#include "core/Screen.h"
#include "core/Singleton.h"
#include "graphics/Framebuffer.h"
#include "graphics/Pixels.h"
#include "graphics/Program.h"
#include "graphics/Shader.h"
#include "graphics/Texture.h"

#include <GLES2/gl2.h>

#include <limits>

namespace engine {

// A run of triangles that one GL call can draw. Its indices count from firstVertex, not from the
// start of vertices_, which keeps them within 16 bits.
struct Renderer::Batch {
    RefPtr<Texture> texture;
    RefPtr<Program> program;
    Blend blend;
    float globalZ = 0;
    bool tiny = false;
    Rect scissor;
    int mask = kNoMask;
    std::size_t firstVertex = 0;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    bool tinted = false;
    bool hidesEverything = false; ///< It replaces every pixel of the viewport.
};

/// A mask owns the stencil bit of its depth, which is written only when something is drawn through it.
struct Renderer::Mask {
    // An index into masks_, so the masks that enclose a batch form a chain from the innermost
    // outwards.
    int parent = kNoMask;
    int depth = 0;
    bool inverted = false;
    float alphaThreshold = 0;
    // These batches go into the stencil and not into the colours. shapeBounds limits what shows
    // through the mask, and contentBounds limits how much of the stencil has to be written.
    std::vector<Batch> shape;
    std::optional<Rect> shapeBounds;
    std::optional<Rect> contentBounds;
};

namespace {

constexpr int kStencilBits = 8;
// With at most 65535 vertices the highest index is 65534, which fits in 16 bits.
constexpr std::size_t kMaxBatchVertices = std::numeric_limits<std::uint16_t>::max();
// Two triangles that share the diagonal from corner 0 to corner 2, for corners given in order
// around the quad.
constexpr std::uint16_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

RefPtr<Program> builtInProgram(std::string_view body) {
    constexpr std::string_view kDeclarations =
        "precision highp float; varying vec2 v_texCoord; varying vec4 v_color;"
        "uniform sampler2D u_texture; uniform float u_threshold;";
    const std::string source = fmt::format("{} void main() {{ {} }}", kDeclarations, body);
    return makeRef<Program>(Shader::of(Program::kVertexSource, source));
}

/// Without a GPU every instruction of a shader counts, so each batch gets the shortest that will do.
struct BuiltInPrograms {
    RefPtr<Program> colorOnly = builtInProgram("gl_FragColor = v_color;");
    RefPtr<Program> textureOnly = builtInProgram("gl_FragColor = texture2D(u_texture, v_texCoord);");
    RefPtr<Program> alphaTest = builtInProgram("if (v_color.a * texture2D(u_texture, v_texCoord).a <= "
                                               "u_threshold) discard; gl_FragColor = vec4(1.0);");

    // The shader without v_color is right only while each vertex is opaque white, which is what an
    // untinted batch means.
    Program& choose(const Texture* texture, bool tinted) const {
        return !texture ? *colorOnly : tinted ? *Program::standard() : *textureOnly;
    }
};

GLenum toGl(Blend::Factor factor) {
    // Indexed by the value of the factor, so the order must follow Blend::Factor.
    constexpr GLenum kFactors[] = {GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    return kFactors[static_cast<int>(factor)];
}

void setBlend(Blend blend) {
    if (blend == kBlendReplace)
        return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendFunc(toGl(blend.source), toGl(blend.destination));
}

/// Whether transparent pixels change nothing, and so need not be drawn.
bool ignoresTransparency(const Material& material) {
    // Colours are premultiplied, so a transparent pixel adds zero, and both of these factors then
    // keep the destination whole. A custom program may make something visible out of transparent
    // input, so it rules this out.
    const Blend::Factor kept = material.blend.destination;
    return !material.program && (kept == Blend::Factor::One || kept == Blend::Factor::OneMinusSourceAlpha);
}

/// The part of a picture that holds its ink, in fractions of its width and height.
Rect inkedShare(const Rect& ink, const TexCoords& coords) {
    // Maps the ink from texture coordinates to the picture's own. With coordinates from 0.25 to
    // 0.75, ink from 0.5 to 1 becomes 0.5 to 1.5, which is cut to 0.5 to 1.
    const Vec2 span = coords.upperRight - coords.lowerLeft;
    const Affine toShare = Affine::scaling(1 / span.x, 1 / span.y) * Affine::translation(-coords.lowerLeft);
    return overlap(toShare.boundsOf(ink), {0, 0, 1, 1});
}

Rect roundedOut(const Rect& rect) {
    return rectBetween({std::floor(rect.left()), std::floor(rect.bottom())},
                       {std::ceil(rect.right()), std::ceil(rect.top())});
}

Rect pixelBoundsOf(const Texture& texture) {
    return Rect(0, 0, texture.pixelWidth(), texture.pixelHeight());
}

} // namespace

Renderer::Renderer() : Renderer(nullptr, Screen::get().viewport(), Screen::get().visibleSize()) {}

Renderer::Renderer(Framebuffer& target)
    : Renderer(&target, pixelBoundsOf(target.texture()), target.texture().size()) {}

// The viewport is rounded out to whole pixels first, and both transforms are scaled from the
// result. pixelsToClip_ takes 0 to -1 and the full width to 1. Just the screen gets a pending
// clear; a framebuffer keeps what it holds. The first scissor is the whole viewport and stays at
// the bottom of the stack.
Renderer::Renderer(Framebuffer* target, const Rect& viewport, Size world)
    : target_(target),
      viewport_(roundedOut(viewport)),
      toPixels_(Affine::scaling(viewport_.size.width / world.width, viewport_.size.height / world.height)),
      pixelsToClip_{2 / viewport_.size.width, 0, 0, 2 / viewport_.size.height, -1, -1},
      clearPending_(!target),
      scissors_{Rect{Vec2{}, viewport_.size}} {}

Renderer::~Renderer() = default;

Vec2 Renderer::snapToPixel(Vec2 world) const {
    const Vec2 pixel = toPixels_ * world;
    // Dividing by the two scales is enough to go back, as toPixels_ has no rotation or offset. At
    // a scale of 2, 1.3 becomes 2.6, then 3, then 1.5.
    return {std::round(pixel.x) / toPixels_.a, std::round(pixel.y) / toPixels_.d};
}

// ---- Collecting

void Renderer::drawRect(const Material& material, const Affine& toWorld, const Rect& rect, Color color,
                        const TexCoords& texCoords) {
    // The part of the rectangle to draw. It shrinks to the texture's ink, which saves filling
    // pixels that would change nothing.
    Rect share{0, 0, 1, 1};
    if (material.texture && material.texture->ink() && ignoresTransparency(material))
        share = inkedShare(*material.texture->ink(), texCoords);
    // A negative width or height passes, since it still covers an area.
    if (!hasArea(share) || rect.size.width == 0 || rect.size.height == 0)
        return;

    // Position and texture coordinates are mixed by the same fraction, so trimming to the ink
    // neither moves nor stretches the picture.
    const auto corner = [&](float x, float y) {
        return Vertex{rect.origin + rect.size.pointAt({x, y}),
                      {mix(texCoords.lowerLeft.x, texCoords.upperRight.x, x),
                       mix(texCoords.lowerLeft.y, texCoords.upperRight.y, y)},
                      color};
    };
    const Vertex corners[] = {corner(share.left(), share.bottom()), corner(share.right(), share.bottom()),
                              corner(share.right(), share.top()), corner(share.left(), share.top())};
    Batch* batch = submit(material, toWorld, corners, kQuadIndices);
    // Notes when this rectangle alone replaces the whole viewport, which lets flush() skip the
    // batches before it. That holds without a custom program, mask, extra scissor, rotation or
    // skew: the bounds of a turned rectangle can contain corners it does not fill.
    if (batch && batch->blend == kBlendReplace && !batch->program && batch->mask == kNoMask &&
        scissors_.size() == 1 && toWorld.b == 0 && toWorld.c == 0) {
        const Rect drawn =
            (toPixels_ * toWorld).boundsOf(rectBetween(corners[0].position, corners[2].position));
        batch->hidesEverything |= drawn.contains(scissors_.front());
    }
}

void Renderer::drawQuad(const Material& material, const Affine& toWorld, std::span<const Vertex, 4> corners) {
    submit(material, toWorld, corners, kQuadIndices);
}

void Renderer::drawTriangles(const Material& material, const Affine& toWorld,
                             std::span<const Vertex> vertices, std::span<const std::uint16_t> indices) {
    // submit() reads the first vertex, so an empty list must not reach it.
    if (!vertices.empty())
        submit(material, toWorld, vertices, indices);
}

// Appends the vertices while measuring them, then takes them off again if nothing would show.
// Returns the batch, or null when dropped; the pointer holds until another batch is added.
Renderer::Batch* Renderer::submit(Material material, const Affine& toWorld, std::span<const Vertex> vertices,
                                  std::span<const std::uint16_t> indices) {
    const Affine toPixels = toPixels_ * toWorld;
    const std::size_t first = vertices_.size();
    Vec2 lowest = toPixels * vertices.front().position;
    Vec2 highest = lowest;
    bool tinted = false;
    bool solid = !material.texture || material.texture->isOpaque();
    bool seen = false;
    for (const Vertex& vertex : vertices) {
        const Vec2 pixel = toPixels * vertex.position;
        lowest = {std::min(lowest.x, pixel.x), std::min(lowest.y, pixel.y)};
        highest = {std::max(highest.x, pixel.x), std::max(highest.y, pixel.y)};
        tinted |= vertex.color != kWhite;
        solid &= vertex.color.a == 255;
        seen |= vertex.color.a != 0;
        vertices_.push_back({pixelsToClip_ * pixel, vertex.texCoord, premultiplied(vertex.color)});
    }

    const Rect bounds = overlap(rectBetween(lowest, highest), scissors_.back());
    // A texture without ink shows nothing, however opaque the vertex colours are.
    seen &= !material.texture || material.texture->ink();
    if (!hasArea(bounds) || (!seen && ignoresTransparency(material))) {
        vertices_.resize(first);
        return nullptr;
    }
    // With opaque texture and colours, normal blending gives the same result as replacing.
    // Replacing spares the blend and lets the batch hide what lies beneath.
    if (solid && !material.program && material.blend == kBlendNormal)
        material.blend = kBlendReplace;

    Batch& batch = batchFor(material, first);
    // Makes the index relative to the batch. If the batch starts at vertex 100 and these vertices
    // at 104, index 2 becomes 6.
    for (const std::uint16_t index : indices)
        indices_.push_back(static_cast<std::uint16_t>(first - batch.firstVertex + index));
    batch.indexCount += indices.size();
    batch.tinted |= tinted;
    noteDrawn(bounds);
    return &batch;
}

Renderer::Batch& Renderer::batchFor(const Material& material, std::size_t firstVertex) {
    // While a mask's shape is being drawn, the batches belong to that mask instead of the picture.
    auto& batches = shapedMask_ == kNoMask ? batches_ : masks_[shapedMask_].shape;
    if (!batches.empty()) {
        Batch& last = batches.back();
        // Besides equal state, the indices must follow on directly: a mask's shape collected in
        // between puts its own there. vertices_ already holds the new vertices, so the size test
        // includes them.
        if (last.texture == material.texture && last.program == material.program &&
            last.blend == material.blend && last.globalZ == material.globalZ && last.tiny == material.tiny &&
            last.scissor == scissors_.back() && last.mask == openMask_ &&
            last.firstIndex + last.indexCount == indices_.size() &&
            vertices_.size() - last.firstVertex <= kMaxBatchVertices)
            return last;
    }
    return batches.emplace_back(Batch{material.texture, material.program, material.blend, material.globalZ,
                                      material.tiny, scissors_.back(), openMask_, firstVertex,
                                      indices_.size()});
}

// A shape counts towards its mask's bounds and not as ink, since it leaves no colour. Other
// drawing widens the content of each mask around it.
void Renderer::noteDrawn(const Rect& pixels) {
    if (shapedMask_ != kNoMask)
        return include(masks_[shapedMask_].shapeBounds, pixels);
    for (int mask = openMask_; mask != kNoMask; mask = masks_[mask].parent)
        include(masks_[mask].contentBounds, pixels);
    if (target_)
        target_->noteDrawn(pixels);
}

void Renderer::pushScissor(const Rect& world) {
    const Rect pixels = toPixels_.boundsOf(world);
    // Edges go to the nearest pixel, so two areas that share an edge neither overlap nor leave a
    // gap. The overlap with the current scissor means that a nested one cannot widen it.
    const Rect nearest = rectBetween({std::round(pixels.left()), std::round(pixels.bottom())},
                                     {std::round(pixels.right()), std::round(pixels.top())});
    scissors_.push_back(overlap(nearest, scissors_.back()));
}

void Renderer::popScissor() {
    scissors_.pop_back();
}

// Collects the shape first and opens the mask afterwards, so the shape is not drawn through
// itself. drawShape may push masks of its own and so move the elements of masks_, which is why the
// mask is reached by index.
void Renderer::pushMask(const std::function<void()>& drawShape, float alphaThreshold, bool inverted) {
    const int index = static_cast<int>(masks_.size());
    const int depth = openMask_ == kNoMask ? 0 : masks_[openMask_].depth + 1;
    masks_.push_back({openMask_, depth, inverted, alphaThreshold, {}, {}, {}});

    const int outerShape = std::exchange(shapedMask_, index);
    drawShape();
    shapedMask_ = outerShape;
    openMask_ = index;

    // A mask too deep for the stencil gets an empty scissor. submit() then drops its content, so
    // applyMask() never meets a depth of 8 or more.
    const bool fits = log::check(depth < kStencilBits, "masks are nested too deep");
    // An inverted mask shows what lies around its shape, so it keeps the whole current scissor;
    // another shows nothing beyond the bounds of its shape.
    const Rect shown = !fits      ? Rect{}
                       : inverted ? scissors_.back()
                                  : masks_[index].shapeBounds.value_or(Rect{});
    scissors_.push_back(roundedOut(shown));
}

void Renderer::popMask() {
    scissors_.pop_back();
    // The mask stays in masks_, because collected batches still refer to it by index.
    openMask_ = masks_[openMask_].parent;
}

// ---- Drawing

void Renderer::flush() {
    // A pending clear has to happen even when nothing was drawn.
    if (gl::hasContext() && (clearPending_ || !batches_.empty())) {
        // The sort is stable, so batches of equal globalZ keep the order in which they were drawn.
        if (!std::ranges::is_sorted(batches_, {}, &Batch::globalZ))
            std::ranges::stable_sort(batches_, {}, &Batch::globalZ);
        // Searching from the back finds the last batch that hides everything; the ones before it
        // need no drawing.
        const auto cover =
            std::find_if(batches_.rbegin(), batches_.rend(), std::mem_fn(&Batch::hidesEverything));
        const bool covered = cover != batches_.rend();
        beginTarget(covered);

        // The base of a reverse iterator is one element further on: for a cover at 2 it points to
        // 3, and std::prev leads back to 2.
        for (auto batch = covered ? std::prev(cover.base()) : batches_.begin(); batch != batches_.end();
             ++batch) {
            // The mask comes first, since writing it to the stencil changes the scissor.
            applyMask(batch->mask);
            setScissor(batch->scissor);
            setBlend(batch->blend);
            drawBatch(*batch, batch->program
                                  ? *batch->program
                                  : immortal<BuiltInPrograms>().choose(batch->texture, batch->tinted));
        }
    }
    // Emptied without a context too, so that batches do not pile up.
    batches_.clear();
    // An open mask still needs the vertices of its shape.
    if (openMask_ == kNoMask) {
        masks_.clear();
        vertices_.clear();
        indices_.clear();
    }
}

void Renderer::beginTarget(bool covered) {
    // The framebuffer gets its stencil buffer only once there are masks.
    if (target_)
        target_->bind(!masks_.empty());
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(viewport_.left(), viewport_.bottom(), viewport_.size.width, viewport_.size.height);
    for (const GLuint attribute : {Shader::kPosition, Shader::kTexCoord, Shader::kColor})
        glEnableVertexAttribArray(attribute);
    // Holds, for each stencil bit, the mask written there. It starts as none at each flush, so no
    // mask relies on bits from an earlier one.
    stencilBits_.assign(masks_.empty() ? 0 : kStencilBits, kNoMask);

    const bool hasBorders = viewport_.origin != Vec2{};
    // A covering batch makes the clear needless, except where the viewport is offset: the borders
    // outside it still have to turn black. glClear ignores the viewport and so reaches them.
    if (std::exchange(clearPending_, false) && (!covered || hasBorders)) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void Renderer::setScissor(const Rect& pixels) const {
    if (pixels == scissors_.front())
        return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    // Scissors are kept relative to the viewport, but GL counts from the corner of the target.
    // With an origin of (0, 60), a scissor at (10, 20) goes to (10, 80).
    const Vec2 corner = viewport_.origin + pixels.origin;
    glScissor(corner.x, corner.y, pixels.size.width, pixels.size.height);
}

// Walks from the innermost mask outwards and gathers one stencil test for the whole chain. A plain
// mask at depth 0 with an inverted one at depth 1 gives tested = 3 and wanted = 1: the first bit
// set, the second not.
void Renderer::applyMask(int index) {
    GLuint tested = 0;
    GLint wanted = 0;
    for (; index != kNoMask; index = masks_[index].parent) {
        const Mask& mask = masks_[index];
        // An inverted mask without a shape hides nothing, and a plain one already has an empty
        // scissor.
        if (mask.shape.empty())
            continue;
        // Masks of equal depth share a bit, so one is written again if another has used the bit
        // since.
        if (std::exchange(stencilBits_[mask.depth], index) != index)
            writeMask(index);
        tested |= 1U << mask.depth;
        wanted |= mask.inverted ? 0 : 1 << mask.depth;
    }
    if (tested == 0)
        return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    // Set again for each batch, as writeMask() leaves the stencil replacing its values.
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilFunc(GL_EQUAL, wanted, tested);
}

void Renderer::writeMask(int index) {
    const Mask& mask = masks_[index];
    // Limits both the clear and the shape to the area where the mask's content was drawn.
    setScissor(roundedOut(mask.contentBounds.value_or(Rect{})));
    // Confines the clear and the writing to this mask's bit, so the masks around it keep theirs.
    glStencilMask(1U << mask.depth);
    glClear(GL_STENCIL_BUFFER_BIT);

    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 0xff, 0xff);
    // Pixels that the shader discards never get here, so the bit is set just where alpha exceeds
    // the threshold.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    Program& alphaTest = *immortal<BuiltInPrograms>().alphaTest;
    // Must precede drawBatch(), whose use() call sends the value.
    alphaTest.setUniform("u_threshold", mask.alphaThreshold);
    for (const Batch& batch : mask.shape)
        drawBatch(batch, alphaTest);
    // Otherwise the batches that follow would leave no colour.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Renderer::drawBatch(const Batch& batch, Program& program) {
    if (!program.use())
        return;
    // GL reads "no texture" as opaque, which is what a plain colour in a mask needs.
    if (batch.texture)
        batch.texture->bind(batch.tiny);
    else
        glBindTexture(GL_TEXTURE_2D, 0);

    // The pointers lead straight into vertices_, starting at the batch's first vertex to match its
    // relative indices. GL reads them during the draw call, so vertices_ must not change before
    // it.
    const Vertex& first = vertices_[batch.firstVertex];
    glVertexAttribPointer(Shader::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(Shader::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
    // Normalised, so a byte of 255 arrives in the shader as 1.0.
    glVertexAttribPointer(Shader::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_SHORT,
                   indices_.data() + batch.firstIndex);
    ++drawCount_;
}

} // namespace engine
