/*
 * Takes touches through a blocker added in `init`; `showBlack` adds a dimming layer of the same
 * size, and `scene` wraps a new instance.
 */
#include "framework/BankLayer.h"

#include "framework/Effects.h"
#include "scene/ColorLayer.h"
#include "scene/Listener.h"
#include "scene/Scene.h"

namespace velmira {

Scene* BankLayer::scene() {
    return Scene::createWith(create());
}

bool BankLayer::init() {
    addListener(TouchListener::createBlocker());
    return true;
}

void BankLayer::showBlack() {
    addChild(ColorLayer::create(kDimColor, contentSize()));
}

} // namespace velmira
