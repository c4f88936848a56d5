// A panel that only groups its children, such as an item of a list.
#pragma once

#include "ui/Widget.h"

namespace engine {

class Layout final : public Widget {
public:
    static Layout* create(Size size = {});
};

} // namespace engine
