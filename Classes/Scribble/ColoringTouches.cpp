/*
 * Offers a new touch to the page's `coloring`, whose result claims it or lets it pass; when the
 * background is ignored, `insideLineframe` is asked first.
 */
#include "Scribble/ColoringTouches.h"

#include "Scribble/ColoringNode.h"
#include "scene/Listener.h"

namespace velmira {

void ColoringTouches::listenOn(ColoringNode& page) {
    TouchListener* listener = TouchListener::create();
    listener->swallows = true;
    listener->onBegan = [this, &page](Touch& touch) {
        return (!ignoresBackground_ || page.insideLineframe(touch.location())) &&
               page.coloring(touch.location());
    };
    page.addListener(listener);
}

} // namespace velmira
