/*
 * Drives the decorating of one cake and hands the result over. The init method resets the stored
 * choices before the cake is built, options reach the cake through onItemBar, and opening or
 * closing a box locks nextAction for 1.3 seconds. The work ends in confirmAction, which stores a
 * snapshot that CakeEat reads.
 */
#include "scenes/CakeLayer.h"

#include "Component/MakeObj.h"
#include "core/Settings.h"
#include "framework/BlockLayer.h"
#include "framework/ButtonLayer2.h"
#include "framework/ControlManager.h"
#include "framework/DataManager.h"
#include "framework/Keys.h"
#include "framework/UserManager.h"
#include "scene/RenderTexture.h"
#include "scenes/Props.h"

namespace velmira {
namespace {

constexpr int kPlateCategory = 3;
constexpr int kCounterZ = 9;
constexpr int kCakeZ = 10;
constexpr float kBusySeconds = 1.3f;
constexpr float kConfirmBlockSeconds = 1;

} // namespace

// The base class keeps both strings as views, so they must outlive the scene, as literals do.
CakeLayer::CakeLayer() : DecoratingScene("cake", "dadedizedu1.0_divuvaz_ivavevozoduzuz") {}

bool CakeLayer::init() {
    if (!DecoratingScene::init())
        return false;
    Settings::get().setBool(key::kCakeEnter, true);
    rubGrid_->setFuncName("card");
    rubGrid_->clearData();
    DataManager::getInstance()->update("update caketool set selnum = 1 where id = 1");
    DataManager::getInstance()->update("update caketool set selnum = 1 where id > 1");
    UserManager::getInstance()->setCakeSelPlateNum(1);

    initLoadBg("cake/bg1.jpg");
    addForeground(*this, "cake/bg3.png", kCounterZ);
    addCake();
    buttonBar_->showLeftMapBtn(true);
    addBoxes();
    return true;
}

void CakeLayer::addCake() {
    cake_ = MakeObj::create();
    cake_->setContentSize(kDesignSize);
    KxVisibleRect::setPosition(cake_, {0, 0}, Edge::Bottom);
    cake_->setName("cake");
    cake_->onDisplay();
    addChild(cake_, kCakeZ, kCakeTag);
}

void CakeLayer::onExit() {
    DecoratingScene::onExit();
    Settings::get().setBool(key::kCakeEnter, false);
}

void CakeLayer::onItemBar(int number) {
    cake_->changeSkin(currentBox(), number);
    // The plate travels as a number, because the snapshot leaves it out and CakeEat draws its own.
    if (currentBox() == kPlateCategory)
        UserManager::getInstance()->setCakeSelPlateNum(number);
}

void CakeLayer::onBoxIcon(int index, bool opening) {
    if (!opening)
        checkShowBtn();
    DecoratingScene::onBoxIcon(index, opening);
    busy_ = true;
    scheduleOnce("moveAction", kBusySeconds, [this] { moveAction(); });
}

// With three boxes to a page, box 2 asks for 3 categories used in this visit and box 5 for all 6.
bool CakeLayer::isPageComplete() const {
    // Every visit starts from a bare cake, so the marks of earlier ones are not enough.
    return categoriesUsed() == (pageOf(currentBox()) + 1) * kBoxesPerPage &&
           DecoratingScene::isPageComplete();
}

void CakeLayer::nextAction() {
    if (!busy_)
        DecoratingScene::nextAction();
}

void CakeLayer::confirmAction() {
    buttonBar_->viewOut();
    addBankLayer(kConfirmBlockSeconds);

    cake_->hideObj(kPlateCategory, false);
    // Stored before goCakeEat, since CakeEat looks for it in its init; the plate is hidden just
    // for this call.
    UserManager::getInstance()->setCakeTexture(takeSnapshot(cake_));
    cake_->hideObj(kPlateCategory, true);
    ControlManager::getInstance()->goCakeEat();
}

} // namespace velmira
