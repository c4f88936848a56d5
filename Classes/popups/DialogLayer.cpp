/*
 * Builds a message panel with both buttons, then fits it on entering to the type and the button
 * count, which are set only after create has run initLoad. OK acts by type: it quits the game,
 * calls the delegate or merely closes the dialog. askToQuit sets up the quit question in full.
 */
#include "popups/DialogLayer.h"

#include "3rdparty_depends/ZintInternalLibManager.h"
#include "framework/DialogDelegate.h"
#include "framework/ParentScene.h"
#include "framework/Tags.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "ui/Button.h"

namespace velmira {
namespace {

constexpr float kFontSize = 28;
constexpr float kButtonY = 67;
constexpr float kButtonOffset = 80;

} // namespace

Scene* DialogLayer::scene() {
    return Scene::createWith(create());
}

void DialogLayer::askToQuit(ParentScene& scene) {
    if (scene.childByTag(tag::kPopup))
        return;
    DialogLayer* dialog = create();
    dialog->setDialogType(kQuitQuestion);
    dialog->setBtnNum(2);
    // The quit question does not call its delegate; accept does so only for kDelegatesQuestion.
    dialog->setDialogDelegate(&scene);
    scene.showPopup(dialog);
}

void DialogLayer::initLoad() {
    contentLabel_ = addMessagePanel(kFontSize);
    addButton(bgSprite_, "common/btn_cancel.png", {halfWidth() - kButtonOffset, kButtonY}, kCancelTag);
    addButton(bgSprite_, "common/btn_ok.png", {halfWidth() + kButtonOffset, kButtonY}, kOkTag);
}

void DialogLayer::onEnter() {
    Dialog::onEnter();
    if (getDialogType() == kQuitQuestion)
        contentLabel_->setText("Are you sure you want to exit this game?");
    // OK moves from 80 points right of the centre line onto it, and Cancel is hidden. Any other
    // count leaves both buttons as initLoad placed them.
    if (getBtnNum() == 1) {
        bgSprite_->childByTag(kOkTag)->setPosition({halfWidth(), kButtonY});
        bgSprite_->childByTag(kCancelTag)->setVisible(false);
    }
}

void DialogLayer::onBtn(Widget& sender) {
    if (!takeMenuLock())
        return;
    if (sender.tag() == kOkTag)
        accept();
    else
        dismiss();
}

void DialogLayer::accept() {
    if (getDialogType() == kQuitQuestion) {
        ZintInternalLibManager::getInstance()->endSession();
        Director::get().quit();
    } else if (getDialogType() == kDelegatesQuestion && delegate_) {
        // Called before the dialog removes itself, so the dialog is still in place while the
        // delegate works.
        delegate_->dialogOk(getDialogType());
    }
    removeFromParent();
}

} // namespace velmira
