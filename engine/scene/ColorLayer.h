// A layer filled with its colour.
#pragma once

#include "scene/Layer.h"

namespace engine {

class ColorLayer : public Layer {
public:
    /// The colour's alpha becomes the opacity.
    static ColorLayer* create(Color color);
    static ColorLayer* create(Color color, Size size);
    explicit ColorLayer(Color color = kTransparent);

    void draw(Renderer& renderer, const Affine& toWorld) override;
};

} // namespace engine
