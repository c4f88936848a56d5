#include "popups/Dialog.h"

#include "framework/Sounds.h"
#include "scene/Sprite.h"

namespace velmira {

bool Dialog::init() {
    if (!ParentLayer::init())
        return false;
    swallowTouches();
    initLoad();
    return true;
}

float Dialog::halfWidth() const {
    return std::trunc(bgSprite_->contentSize().width / 2);
}

Sprite* Dialog::addPicture(std::string_view file, Vec2 position) {
    Sprite* picture = Sprite::create(file);
    picture->setPosition(position);
    bgSprite_->addChild(picture);
    return picture;
}

void Dialog::dismiss() {
    sound::play(sound::kButton);
    removeFromParent();
}

} // namespace velmira
