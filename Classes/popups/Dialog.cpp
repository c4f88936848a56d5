/*
 * Gives the modal dialogs their common start and their ways out. init takes the touches and then
 * has the subclass build its content through initLoad. The helpers for pictures and measures work
 * on bgSprite_, so initLoad has to set that before it uses them. dismiss removes the dialog, while
 * headFor only passes the new target on.
 */
#include "popups/Dialog.h"

#include "framework/ControlManager.h"
#include "framework/Fonts.h"
#include "framework/MyActionManager.h"
#include "framework/Sounds.h"
#include "framework/UserManager.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "ui/Button.h"

namespace velmira {
namespace {

constexpr Size kMessageBox{444, 205};
constexpr float kMessageY = 210;
constexpr float kBeckonDelay = 1;

} // namespace

bool Dialog::init() {
    if (!ParentLayer::init())
        return false;
    swallowTouches();
    // Runs during init, so initLoad cannot yet see what an opener sets on the finished dialog.
    initLoad();
    return true;
}

Label* Dialog::addMessagePanel(float fontSize) {
    bgSprite_ = addPanel("common/dialoggo.png");
    Label* message = Label::create("", font::kMessages, fontSize);
    message->centreIn(kMessageBox);
    message->setPosition({halfWidth(), kMessageY});
    bgSprite_->addChild(message);
    return message;
}

float Dialog::halfWidth() const {
    // A panel 475 wide gives 237, not 237.5.
    return std::trunc(bgSprite_->contentSize().width / 2);
}

Sprite* Dialog::addPicture(std::string_view file, Vec2 position) {
    Sprite* picture = Sprite::create(file);
    picture->setPosition(position);
    bgSprite_->addChild(picture);
    return picture;
}

void Dialog::beckonWith(Button* button) {
    runAfter(kBeckonDelay, [button] { button->runAction(MyActionManager::getJellyAction()); });
}

void Dialog::dismiss() {
    sound::play(sound::kButton);
    removeFromParent();
}

void Dialog::headFor(int target) {
    sound::play(sound::kButton);
    UserManager::getInstance()->setGoScene(target);
    ControlManager::getInstance()->goLoading();
}

} // namespace velmira
