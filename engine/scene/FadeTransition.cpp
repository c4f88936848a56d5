/*
 * Hides the change of scenes behind a layer that fades in over the old one and out over the new.
 */
#include "scene/FadeTransition.h"

#include "scene/Actions.h"
#include "scene/ColorLayer.h"

namespace engine {

FadeTransition* FadeTransition::create(float seconds, Scene* incoming) {
    return createAndInit<FadeTransition>(seconds, incoming);
}

void FadeTransition::onEnter() {
    Transition::onEnter();
    setIncomingOnTop(false);
    ColorLayer* curtain = ColorLayer::create(kTransparent);
    addChild(curtain);
    // In a transition of 1 second the scenes swap at 0.5, when the curtain is opaque.
    const float half = duration() / 2;
    curtain->runAction(sequence(fadeIn(half), call([this] { setIncomingOnTop(true); }), fadeOut(half),
                                call([this] { finish(); })));
}

} // namespace engine
