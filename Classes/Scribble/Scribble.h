// The painter: stamps a brush into a canvas. The brush gives only the shape; the colour is the target
// picture's at the same place, so a stroke reveals the target, or erases or fades the canvas.
#pragma once

#include "Scribble/OwnProgram.h"

namespace engine {
class RenderTexture;
class Sprite;
} // namespace engine

namespace velmira {

/// Call `setBrushShader` first. Points are in the world, and those outside the canvas are skipped.
class Scribble {
public:
    /// What a stamp does to the canvas. The content database holds these numbers.
    enum BrushType : int {
        Paint = 0,      ///< Replaces it.
        PaintOver = 1,  ///< Lies over it.
        PaintAlpha = 2, ///< Lies over it, taken as not premultiplied.
        Mask = 3,       ///< Multiplies it by the stamp's alpha.
        Erase = 4,
    };

    explicit Scribble(Sprite* brush);
    virtual ~Scribble();

    virtual void setBrushShader();
    /// An unknown type is stored and leaves the blending as it was.
    virtual void setBrushType(BrushType type);
    BrushType getBrushType() const { return type_; }

    Sprite* getBrush() const;
    void setBrush(Texture* texture);
    /// Tells the shader of the brush sprite's picture.
    void setBrushTexture();

    /// The sprite's position is its centre on the canvas. One that shows the present target's texture is
    /// ignored.
    virtual void setTarget(Sprite* target);
    /// The sprite that stamps are placed by.
    virtual Sprite* getTarget() const;
    void setTargetTexture(Sprite* target);
    /// A stamp that is not solid is black with an alpha of 1 - `rate`.
    void setTargetSolid(bool solid, float rate);

    /// Brush pixels whose alpha (0 to 1) is at or below this paint nothing.
    void setBrushAlphaTestValue(float value);
    /// Target pixels whose alpha is below this paint nothing.
    void setTargetAlphaTestValue(float value);
    /// Lets the brush's alpha soften the stamp. Set it before the type, which it affects.
    void setAntiAliasingBrush(bool enabled);

    void antiAliasing(RenderTexture* canvas);
    void disAntiAliasing(RenderTexture* canvas);
    /// Stops the canvas observing the application's going to the background and back.
    void removeTargetObserver(RenderTexture* canvas);

    // These ignore their sprite arguments.
    void paint(Sprite*, RenderTexture* canvas, Vec2 point);
    /// Stamps every quarter of the brush's width, from `from` up to but not including `to`.
    void paint(Sprite*, RenderTexture* canvas, Vec2 from, Vec2 to);
    void paint(Sprite*, RenderTexture* canvas, const std::vector<Vec2>& points);
    /// Aligns the target for a stamp centred on a point of the canvas.
    void setPaintPosition(Sprite*, Sprite*, Vec2 point);

protected:
    void useShader(std::string_view fragmentSource);
    OwnProgram& program() { return program_; }
    /// Sets the uniforms `s_texture_ROLE` and `v_texSize_ROLE`.
    void setPicture(const std::string& role, const Sprite& sprite);
    /// Puts `sprite` in `held`, unless it is null or shows the same texture, and says whether it did.
    static bool replacePicture(RefPtr<Sprite>& held, Sprite* sprite);

private:
    void setAlphaTest(std::string_view uniform, float value);

    OwnProgram program_{"kScribbleShaderName", this};
    RefPtr<Sprite> brush_;
    BrushType type_ = Paint;
    RefPtr<Sprite> target_;
    bool antiAliasedBrush_ = false;
};

} // namespace velmira
