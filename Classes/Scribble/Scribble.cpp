/*
 * Paints by drawing the brush sprite into the canvas at a row of points, with a shader steered by
 * uniforms. The shader must be loaded first, because uniforms set without a program are dropped.
 * For each point inside the canvas the target is aligned, the brush moved and drawn, and the batch
 * flushed. The blend chosen by the brush type decides what a stamp does to the pixels beneath.
 */
#include "Scribble/Scribble.h"

#include "Scribble/ScribbleUtil.h"
#include "Scribble/Shaders.h"
#include "core/Log.h"
#include "core/Notifications.h"
#include "graphics/Renderer.h"
#include "graphics/Texture.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"

namespace velmira {
namespace {

constexpr float kStampsPerBrushWidth = 4;

// A number outside the enum gives no blend. With Mask, a stamp alpha of 0.25 over a canvas alpha
// of 0.8 leaves 0.2. Paint turns to normal blending for an anti-aliased brush, since plain
// replacement would put its half-transparent edge pixels in place of what lies beneath.
std::optional<Blend> blendOf(Scribble::BrushType type, bool antiAliased) {
    using enum Blend::Factor;
    switch (type) {
    case Scribble::Paint:
        return antiAliased ? kBlendNormal : kBlendReplace;
    case Scribble::PaintOver:
        return kBlendNormal;
    case Scribble::PaintAlpha:
        return Blend{SourceAlpha, OneMinusSourceAlpha};
    case Scribble::Mask:
        return Blend{Zero, SourceAlpha};
    case Scribble::Erase:
        return Blend{Zero, Zero};
    }
    return std::nullopt;
}

} // namespace

Scribble::Scribble(Sprite* brush) : brush_(brush) {}

Scribble::~Scribble() = default;

void Scribble::setBrushShader() {
    useShader(ScribbleShader_frag);
}

void Scribble::useShader(std::string_view fragmentSource) {
    if (!program_.load(fragmentSource))
        return;
    // A newly loaded program lacks the values sent to the old one, so solidity, brush and target
    // are sent again. The alpha limits and the anti-aliasing flag are not, so set those after the
    // shader.
    ScribbleUtil::getInstance()->setGLProgram(brush_, program_.get());
    setTargetSolid(true, 1);
    setBrushTexture();
    setTargetTexture(target_);
}

void Scribble::setBrushType(BrushType type) {
    type_ = type;
    if (const auto blend = blendOf(type, antiAliasedBrush_))
        brush_->setBlend(*blend);
}

Sprite* Scribble::getBrush() const {
    return brush_;
}

void Scribble::setBrush(Texture* texture) {
    brush_->setTexture(texture);
    setBrushTexture();
}

void Scribble::setBrushTexture() {
    setPicture("brush", *brush_);
}

void Scribble::setTarget(Sprite* target) {
    if (replacePicture(target_, target))
        setTargetTexture(target);
}

Sprite* Scribble::getTarget() const {
    return target_;
}

void Scribble::setTargetTexture(Sprite* target) {
    if (target)
        setPicture("target", *target);
}

void Scribble::setPicture(const std::string& role, const Sprite& sprite) {
    program_.set("v_texSize_" + role, sprite.contentSize());
    program_.set("s_texture_" + role, sprite.texture());
}

bool Scribble::replacePicture(RefPtr<Sprite>& held, Sprite* sprite) {
    // Textures are compared, not sprites: a second sprite of the same texture is refused even if
    // it stands elsewhere, and the held one goes on deciding the alignment.
    if (!sprite || (held && held->texture() == sprite->texture()))
        return false;
    held = sprite;
    return true;
}

void Scribble::setTargetSolid(bool solid, float rate) {
    program_.set("v_solid_brush", solid ? 1 : 0);
    program_.set("v_solid_rate", rate);
}

void Scribble::setBrushAlphaTestValue(float value) {
    setAlphaTest("f_alpha_value_brush", value);
}

void Scribble::setTargetAlphaTestValue(float value) {
    setAlphaTest("f_alpha_value_target", value);
}

void Scribble::setAlphaTest(std::string_view uniform, float value) {
    log::check(value >= 0 && value <= 1, "Apha value must in [0.0,1.0]");
    program_.set(uniform, value);
}

void Scribble::setAntiAliasingBrush(bool enabled) {
    antiAliasedBrush_ = enabled;
    program_.set("anti_aliasing_brush", enabled ? 1 : 0);
}

void Scribble::antiAliasing(RenderTexture* canvas) {
    canvas->texture()->setFilter(Texture::Filter::Smooth);
}

void Scribble::disAntiAliasing(RenderTexture* canvas) {
    canvas->texture()->setFilter(Texture::Filter::Sharp);
}

void Scribble::removeTargetObserver(RenderTexture* canvas) {
    for (const char* name : {"event_come_to_background", "event_come_to_foreground"})
        Notifications::get().stopObserving(canvas, name);
}

void Scribble::paint(Sprite*, RenderTexture* canvas, Vec2 point) {
    paint(nullptr, canvas, std::vector{point});
}

void Scribble::paint(Sprite*, RenderTexture* canvas, Vec2 from, Vec2 to) {
    // A brush 40 wide at scale 0.5 is stamped every 5 units: 40 / 4 * 0.5.
    const float step = brush_->contentSize().width / kStampsPerBrushWidth * brush_->scale().x;
    paint(nullptr, canvas, ScribbleUtil::getInstance()->interpolate(from, to, step));
}

void Scribble::paint(Sprite*, RenderTexture* canvas, const std::vector<Vec2>& points) {
    const Sprite& image = *canvas->sprite();
    const Affine toCanvas = image.toWorldTransform().inverse();
    canvas->render([&](Renderer& renderer) {
        for (const Vec2 world : points) {
            const Vec2 point = toCanvas * world;
            // The test is on the centre, so a stamp centred just outside is dropped even where the
            // brush would overlap the edge.
            if (!image.localBounds().contains(point))
                continue;
            setPaintPosition(nullptr, nullptr, point);
            brush_->setPosition(point);
            brush_->visit(renderer, {});
            // The next stamp changes the uniform that aligns the target.
            renderer.flush();
        }
    });
}

void Scribble::setPaintPosition(Sprite*, Sprite*, Vec2 point) {
    const Sprite* target = getTarget();
    if (!target)
        return;
    // Take a 100 by 100 target at (50, 50), a 20 by 20 brush and the point (30, 40). On the target
    // the point is (30, 40) too, and the corner sent is (20, 50), from 30 - 10 and 100 - (40 +
    // 10). The brush's scale plays no part.
    const Vec2 onTarget = point - target->position() + target->contentSize().centre();
    const Vec2 halfBrush = brush_->contentSize().centre();
    // The brush's upper left corner, on a picture whose rows run downward.
    program_.set("v_texCoord_target",
                 Vec2{onTarget.x - halfBrush.x, target->contentSize().height - (onTarget.y + halfBrush.y)});
}

} // namespace velmira
