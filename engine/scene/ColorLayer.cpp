/*
 * Draws a rectangle over the layer's bounds in its displayed colour, so the content size decides
 * how much is filled.
 */
#include "scene/ColorLayer.h"

#include "graphics/Renderer.h"

namespace engine {

ColorLayer* ColorLayer::create(Color color) {
    return makeForFrame<ColorLayer>(color);
}

ColorLayer* ColorLayer::create(Color color, Size size) {
    ColorLayer* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

ColorLayer::ColorLayer(Color color) {
    setColor(color);
    // Set apart from the colour, so an alpha of 0 gives a layer ready to fade in.
    setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld) {
    renderer.drawRect({.globalZ = globalZ()}, toWorld, localBounds(), displayedColor());
}

} // namespace engine
