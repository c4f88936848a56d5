// A paint canvas centred on this node's origin, with its own painter. Give it a brush and a target, then
// paint.
#pragma once

#include "Scribble/Scribble.h"
#include "scene/Node.h"

#include <memory>

namespace velmira {

/// Canvas space has its origin at the canvas's lower left corner. An operation that takes a picture file
/// returns false, and changes nothing, when the file does not load.
class ScribbleNode : public Node {
public:
    static ScribbleNode* create(Size size);
    ScribbleNode();
    ~ScribbleNode() override;

    using Node::init;
    virtual bool init(Size size);

    bool useBrush(const std::string& image, Scribble::BrushType type, float scale = 1);
    bool useBrush(Scribble::BrushType type);
    bool setBrushSolid(bool solid, float rate);
    void setBrushAlphaTestValue(float value);
    void setAntiAliasingBrush(bool enabled);

    // A position is the target's centre in canvas space; without one, a new target lies in the middle.

    /// Keeps the picture ready as a target. One that is there already stays as it is.
    bool addTarget(const std::string& image);
    bool addTarget(const std::string& image, Vec2 position);
    bool useTarget(const std::string& image);
    bool useTarget(const std::string& image, Vec2 position);
    bool useTarget(Sprite* sprite);
    bool useTarget(Sprite* sprite, Vec2 position);

    /// Draws the sprite as it is, in canvas space, without the brush.
    virtual void paint(Sprite* sprite);
    /// Draws the whole picture from the lower left corner, without the brush.
    virtual void paint(const std::string& image);
    // With the brush, at points of the world.
    virtual void paint(Vec2 point);
    virtual void paint(Vec2 from, Vec2 to);
    virtual void paint(const std::vector<Vec2>& points);

    /// Draws the whole picture, and leaves it as the brush in `Paint` mode.
    void fillWith(const std::string& image);
    /// Makes the canvas transparent, and undoes any fade or tint of its sprite.
    bool resetCanvas();
    void antiAliasing();
    void disAntiAliasing();

    RenderTexture* getCanvas() const;
    Size getCanvasSize() const { return canvasSize_; }
    Scribble* getScribble() const { return scribble_.get(); }

protected:
    explicit ScribbleNode(std::unique_ptr<Scribble> painter);

    /// A new sprite of the picture at that place; null when it does not load.
    static Sprite* pictureAt(const std::string& image, Vec2 position);

private:
    RefMap<Sprite> targets_;
    RefPtr<RenderTexture> canvas_;
    Size canvasSize_;
    std::unique_ptr<Scribble> scribble_;
};

} // namespace velmira
