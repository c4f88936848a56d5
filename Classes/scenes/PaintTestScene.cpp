/*
 * Purges idle pictures once the base entry is done; keys other than back do nothing here.
 */
#include "scenes/PaintTestScene.h"

#include "graphics/SpriteFrameCache.h"
#include "popups/DialogLayer.h"

namespace velmira {

void PaintTestScene::onEnter() {
    ParentScene::onEnter();
    purgeUnusedPictures();
}

void PaintTestScene::onKeyReleasedCallBack(Key key) {
    if (key == Key::Back)
        DialogLayer::askToQuit(*this);
}

} // namespace velmira
