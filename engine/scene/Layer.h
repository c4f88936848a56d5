// A node the size of the screen, placed by its lower left corner.
#pragma once

#include "scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    Layer();
};

} // namespace engine
