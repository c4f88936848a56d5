// A node that shows a picture, anchored at its middle.
#pragma once

#include "graphics/Blend.h"
#include "scene/Node.h"

namespace engine {

class Program;
class SpriteFrame;
class Texture;

/// Creation never fails: a picture that is missing or null gives an empty sprite of size zero.
class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(std::string_view file);
    static Sprite* create(Texture* texture);
    static Sprite* create(SpriteFrame* frame);
    Sprite();

    // Each of these gives the sprite the size of its new picture.

    /// False, and the sprite stays as it was, when the file does not load.
    bool setPicture(std::string_view file);
    void setTexture(Texture* texture);
    void setFrame(SpriteFrame* frame);
    /// Shows a part of the texture, in points from its upper left corner with y running down.
    void setTextureRect(const Rect& rect);

    bool isEmpty() const;
    // Null for an empty sprite.
    SpriteFrame* frame() const;
    Texture* texture() const;

    /// Mirrors the picture, not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }
    /// Program::standard() unless another was set.
    Program* program() const;
    void setProgram(Program* program);

    /// The picture is stretched over the content size.
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    RefPtr<SpriteFrame> frame_;
    RefPtr<Program> program_;
    Blend blend_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

} // namespace engine
