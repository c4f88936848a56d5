// The root of what is on screen; the director runs one at a time.
#pragma once

#include "scene/Layer.h"

namespace engine {

class Scene : public Layer {
public:
    static Scene* create();
    /// A scene whose only child is `layer`.
    static Scene* createWith(Node* layer);
};

} // namespace engine
