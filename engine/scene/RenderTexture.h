// A picture that nodes can be drawn into at any time, shown by a sprite centred on this node's origin.
#pragma once

#include "scene/Node.h"

#include <memory>

namespace engine {

class Framebuffer;
class Image;
class Sprite;
class Texture;

/// The texture holds its bottom row first, so its own sprite has `setFlippedY(true)`, and so must any other
/// that shows it. It starts transparent. Clipping nodes work inside it.
class RenderTexture final : public Node {
public:
    /// In points, truncated to whole ones, with the screen's pixel density.
    static RenderTexture* create(Size size);
    RenderTexture(Size size, int pixelsPerPoint);
    ~RenderTexture() override;

    /// False when nothing can be drawn into it, as into one that is too large.
    bool isUsable() const;
    Size size() const;
    Texture* texture() const;
    Sprite* sprite() const;
    /// The sprite, taken out so that another node can have it as a child.
    Sprite* takeSprite();

    /// Draws the node and its children over what is there, at once, as if this picture were its parent.
    void render(Node* node);
    /// The same for anything that can be submitted to a renderer.
    void render(const std::function<void(Renderer&)>& draw);
    void clear(Color color = kTransparent);

    /// The pixels, upright.
    RefPtr<Image> readImage() const;

private:
    std::unique_ptr<Framebuffer> framebuffer_;
    RefPtr<Sprite> sprite_;
};

} // namespace engine
