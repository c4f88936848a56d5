// Hand-written GL: the least that the driver needs for each kind of drawing.

#include "Bench.h"
#include "Pictures.h"
#include "graphics/GlContext.h"
#include "graphics/Shader.h"

#include <GLES2/gl2.h>

#include <array>

namespace bench {
namespace {

// Each round of the stamp floor makes 31 * 3 = 93 draw calls, one for each stamp.
constexpr int kCanvasCount = 31;
constexpr int kCanvasSide = 200;
constexpr int kStampsPerCanvas = 3;
constexpr float kStampSpacing = kSpriteSide / 4.f;
constexpr int kQuadVertices = 6;

// One attribute carries the whole vertex: xy is already in clip space and zw is the texture
// coordinate, in the order that addQuad writes them.
constexpr std::string_view kVertexStage = R"(
attribute vec4 a_position;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position.xy, 0.0, 1.0);
    v_texCoord = a_position.zw;
})";

constexpr std::string_view kCopyStage = R"(
precision highp float;
varying vec2 v_texCoord;
uniform sampler2D u_picture;
void main() { gl_FragColor = texture2D(u_picture, v_texCoord); })";

// The brush only decides which fragments survive. Their colour comes from u_target, in the window
// that starts at u_place.xy and spans u_place.z, and it is written unblended, even at the brush's
// soft edge.
constexpr std::string_view kStampStage = R"(
precision highp float;
varying vec2 v_texCoord;
uniform sampler2D u_brush;
uniform sampler2D u_target;
uniform vec3 u_place;
void main() {
    if (texture2D(u_brush, v_texCoord).a <= 0.0)
        discard;
    gl_FragColor = texture2D(u_target, u_place.xy + v_texCoord * u_place.z);
})";

class GlTexture final {
public:
    explicit GlTexture(const Image& image) {
        handle_.create();
        bind();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels().data());
        // The default filter reads mipmaps, and none are uploaded, so without this line the
        // texture would be incomplete and sample as black. OpenGL ES 2 also demands the clamping
        // below for sides that are not powers of two, such as 200.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    GLuint name() const { return handle_.name(); }
    void bind() const { glBindTexture(GL_TEXTURE_2D, name()); }

private:
    gl::Handle handle_{gl::Handle::Kind::Texture};
};

struct GlCanvas {
    GlCanvas() {
        framebuffer.create();
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), 0);
    }

    GlTexture texture{Image(kCanvasSide, kCanvasSide)};
    gl::Handle framebuffer{gl::Handle::Kind::Framebuffer};
};

/// Each vertex is a position and a texture coordinate.
void addQuad(std::vector<float>& vertices, const Rect& place, Size viewport) {
    // Two triangles that share a diagonal. On a canvas of 200 pixels, a corner at (50, 70) becomes
    // (50 * 2 / 200 - 1, 70 * 2 / 200 - 1) = (-0.5, -0.3). The second texture coordinate is
    // flipped, so that the first row of the image lands at the top.
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
        const Vec2 pixel = place.origin + place.size.pointAt(corner);
        vertices.insert(vertices.end(), {pixel.x * 2 / viewport.width - 1, pixel.y * 2 / viewport.height - 1,
                                         corner.x, 1 - corner.y});
    }
}

/// Undoes whatever the engine left set, and returns the program.
GLuint prepare(std::string_view fragmentStage, const std::vector<float>& vertices, Size viewport) {
    Shader& shader = Shader::of(kVertexStage, fragmentStage);
    shader.compile();
    glUseProgram(shader.name());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, viewport.width, viewport.height);
    for (const GLenum feature : {GL_BLEND, GL_SCISSOR_TEST, GL_STENCIL_TEST})
        glDisable(feature);
    glDisableVertexAttribArray(Shader::kTexCoord);
    glDisableVertexAttribArray(Shader::kColor);
    glEnableVertexAttribArray(Shader::kPosition);
    // GL is given the address of the vector's floats, so the caller must keep the vector alive and
    // unchanged until its last draw.
    glVertexAttribPointer(Shader::kPosition, 4, GL_FLOAT, GL_FALSE, 0, vertices.data());
    return shader.name();
}

void timeDrawing(State& state, const std::function<void()>& draw) {
    // One untimed round takes the costs of first use out of the measurement. glFinish waits for
    // the drawing itself, where the time would otherwise cover little more than queuing the
    // commands.
    draw();
    glFinish();
    while (state.KeepRunning()) {
        draw();
        glFinish();
    }
}

void pictureWithSprites(State& state, int spriteCount) {
    constexpr Size kScreen{kWidth, kHeight};
    const GlTexture picture(*backdrop(kWidth, kHeight));
    const GlTexture sprite(*disc());
    std::vector<float> vertices;
    // The backdrop takes vertices 0 to 5 and sprite i starts at 6 + 6 * i, so that one call can
    // draw all the sprites.
    addQuad(vertices, {Vec2{}, kScreen}, kScreen);
    for (int i = 0; i < spriteCount; ++i)
        addQuad(vertices, {spriteCorner(i), {kSpriteSide, kSpriteSide}}, kScreen);
    prepare(kCopyStage, vertices, kScreen);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    timeDrawing(state, [&] {
        picture.bind();
        glDrawArrays(GL_TRIANGLES, 0, kQuadVertices);
        if (spriteCount == 0)
            return;
        glEnable(GL_BLEND);
        sprite.bind();
        glDrawArrays(GL_TRIANGLES, kQuadVertices, kQuadVertices * spriteCount);
        // Blending goes off again because the next round starts with the backdrop, which is drawn
        // without it.
        glDisable(GL_BLEND);
    });
}

void stamps(State& state) {
    constexpr Size kCanvas{kCanvasSide, kCanvasSide};
    const std::array<GlCanvas, kCanvasCount> canvases;
    // A new texture stays bound to the active unit, so the order matters: the target keeps unit 1,
    // and the brush comes last on unit 0. Canvases made after the brush would take its place
    // there.
    glActiveTexture(GL_TEXTURE1);
    const GlTexture target(*backdrop(kCanvasSide, kCanvasSide));
    glActiveTexture(GL_TEXTURE0);
    const GlTexture brush(*disc());

    const auto corner = [](int stamp) { return Vec2{50 + stamp * kStampSpacing, 70}; };
    std::vector<float> vertices;
    for (int stamp = 0; stamp < kStampsPerCanvas; ++stamp)
        addQuad(vertices, {corner(stamp), {kSpriteSide, kSpriteSide}}, kCanvas);
    const GLuint program = prepare(kStampStage, vertices, kCanvas);
    // This needs the program that prepare has just put in use. Samplers start at 0, which is the
    // brush's unit, so only the target's has to be set.
    glUniform1i(glGetUniformLocation(program, "u_target"), 1);
    const GLint place = glGetUniformLocation(program, "u_place");

    timeDrawing(state, [&] {
        for (const GlCanvas& canvas : canvases) {
            glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer.name());
            for (int stamp = 0; stamp < kStampsPerCanvas; ++stamp) {
                // The stamp's corner as a share of the canvas: the first, at (50, 70), reads the
                // target from (0.25, 0.35).
                const Vec2 share = corner(stamp) / kCanvasSide;
                glUniform3f(place, share.x, share.y, kSpriteSide / kCanvas.width);
                glDrawArrays(GL_TRIANGLES, kQuadVertices * stamp, kQuadVertices);
            }
        }
    });
}

// With no sprites only the backdrop is drawn. Budgets are multiples of this time, such as 6 for
// Scene/Home.
const Benchmark pictureFloor(kPictureFloor, [](State& state) { pictureWithSprites(state, 0); });
const Benchmark spritesFloor(kSpritesFloor, [](State& state) { pictureWithSprites(state, kSpriteCount); });
const Benchmark stampsFloor(kStampsFloor, stamps);

} // namespace
} // namespace bench
