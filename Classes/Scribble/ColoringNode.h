// A colouring-book page: colours one region at a time of a region map, in which each region has its own
// colour.
#pragma once

#include "Scribble/OwnProgram.h"
#include "scene/Node.h"

namespace engine {
class Image;
class RenderTexture;
class Sprite;
} // namespace engine

namespace velmira {

class ColoringNode : public Node {
public:
    /// Flat, or from the start colour to the end colour across the region's box.
    enum ColoringMode {
        kColorModelPlat,
        kColorModelSmoothH, ///< Left to right.
        kColorModelSmoothV, ///< Top to bottom.
        kColorModelSmoothP, ///< Upper left to lower right.
    };

    /// A region's box, in columns and rows.
    struct ColoringArea {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
    };

    /// Null when the region map does not load.
    static ColoringNode* create(const std::string& regionMap, const std::string& lineArt);

    using Node::init;
    bool init(const std::string& regionMap, const std::string& lineArt);

    /// Colours the region at a point of the world. False outside the page and on the region coloured last.
    virtual bool coloring(Vec2 world);
    /// Whether the point's region is none of those in the page's corners.
    bool insideLineframe(Vec2 world) const;
    /// Colours the black parts of the region map.
    void drawLineFrame();
    /// Makes the page white again.
    void reset();

    void setColoringMode(ColoringMode mode) { mode_ = mode; }
    /// Black at first.
    void setStartColor(Color color) { startColor_ = color; }
    /// White at first.
    void setEndColor(Color color) { endColor_ = color; }

    /// The sprite of the region map, which is only ever drawn into the canvas.
    virtual Sprite* getTemplate() const;
    virtual void setTemplate(Sprite* regionMap);
    virtual RenderTexture* getCanvas() const;

    /// A 256x256 table, indexed by a region's red and green, of its box as fractions of the image.
    static RefPtr<Texture> getShapeBounds(const Image& regionMap);

    virtual void setBrushShader();
    virtual void uploadRenderPara() { setBrushShader(); }
    virtual void initCanvas(Size size);
    virtual void initRenderPara() {}
    virtual void initPattern(const std::string& regionMap);

protected:
    void shareCanvas(RenderTexture* canvas);
    /// Gives the pixels of the template. Without them nothing is coloured.
    void useRegionMap(Image* image);
    Sprite* lineFrame() const;

private:
    void drawRegion(Color region);

    OwnProgram program_{"Coloring.frag", this};
    RefPtr<Sprite> template_;
    RefPtr<Sprite> lineFrame_;
    RefPtr<RenderTexture> canvas_;
    RefPtr<Image> templateImage_;
    RefPtr<Texture> shapeBounds_;
    ColoringMode mode_ = kColorModelPlat;
    Color startColor_ = kBlack;
    Color endColor_ = kWhite;
    Color lastTouchedColor_ = kBlack;
};

} // namespace velmira
