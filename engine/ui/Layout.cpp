/*
 * Makes an empty widget of a given size to hold children.
 */
#include "ui/Layout.h"

namespace engine {

Layout* Layout::create(Size size) {
    auto* layout = makeForFrame<Layout>();
    layout->setContentSize(size);
    return layout;
}

} // namespace engine
