#include "scenes/DecoratingScene.h"

#include "3rdparty_depends/Analytics.h"
#include "3rdparty_depends/EventMotionCotrol.h"
#include "controls/IconBoxLayer.h"
#include "core/Log.h"
#include "framework/BlockLayer.h"
#include "framework/ButtonLayer2.h"
#include "framework/DataManager.h"
#include "framework/UserManager.h"
#include "scene/Actions.h"
#include "scene/RenderTexture.h"

namespace velmira {
namespace {

constexpr Vec2 kLowestBoxPoint{887, 100};
constexpr float kBoxSpacing = 150;
constexpr int kBoxZ = 11;

// The positions of a box's layer.
constexpr Vec2 kInPlace{0, 0};
constexpr Vec2 kOffScreen{300, 0};
constexpr int kSlideActionTag = 1;

constexpr float kMakeRoomSeconds = 0.3f;
constexpr float kOpeningBlockSeconds = 2.5f;
constexpr float kComeBackSeconds = 0.2f;
constexpr float kClosingBlockSeconds = 1;
constexpr float kCheckDelaySeconds = 0.2f;
constexpr float kPageSlideSeconds = 0.5f;
constexpr float kLeaveSeconds = 0.5f;

/// How far a box stands above the lowest of its page.
float heightOf(int index) {
    return kBoxSpacing * static_cast<float>((index - 1) % DecoratingScene::kBoxesPerPage);
}

} // namespace

void DecoratingScene::addBoxes() {
    for (int index = 1; index <= kBoxCount; ++index)
        addBox(index);
    buttonBar_->showRightNextBtn(true);
    EventMotionCotrol::setMultTouch(false);
}

void DecoratingScene::addBox(int index) {
    IconBoxLayer* box = IconBoxLayer::create();
    box->setName(std::string(name_));
    box->setBoxPoint(KxVisibleRect::getPosition(kLowestBoxPoint + Vec2{0, heightOf(index)}, Edge::Right));
    box->setBoxIndex(index);
    box->onDisplay();
    box->setPosition(pageOf(index) == page_ ? kInPlace : kOffScreen);
    addChild(box, kBoxZ, kBoxTag + index);

    box->boxCallBack = [this](int reporter, bool opening) {
        // A box that was still closing when the page turned must not bring its page back over the new one.
        if (pageOf(reporter) != page_)
            return;
        currentBox_ = reporter;
        onBoxIcon(reporter, opening);
    };
    box->itemCallBack = [this](int number) {
        onItemBar(number);
        payFirstUse();
    };
}

void DecoratingScene::setBoxesVisible(bool visible) {
    for (int index = 1; index <= kBoxCount; ++index)
        childByTag(kBoxTag + index)->setVisible(visible);
}

void DecoratingScene::onEnter() {
    Analytics::getInstance()->sendScreenEvent(std::string(screen_));
    ParentScene::onEnter();
    playMusic();
    sound::play("printer.mp3");
}

void DecoratingScene::onEnterTransitionDidFinish() {
    ParentScene::onEnterTransitionDidFinish();
    settleIn([this] { buttonBar_->viewLeftEnter(); });
}

void DecoratingScene::onBoxIcon(int index, bool opening) {
    addBankLayer(opening ? kOpeningBlockSeconds : kClosingBlockSeconds);
    const Vec2 lowered{0, KxVisibleRect::getPosition({0, -heightOf(index)}).y};
    for (int other = page_ * kBoxesPerPage + 1; pageOf(other) == page_; ++other) {
        if (opening)
            slideBox(other, moveTo(kMakeRoomSeconds, other == index ? lowered : kOffScreen));
        else
            slideBox(other, moveTo(kComeBackSeconds, kInPlace));
    }
}

void DecoratingScene::slideBox(int index, const ActionPtr& slide) {
    Node* box = childByTag(kBoxTag + index);
    box->stopActionsByTag(kSlideActionTag);
    box->runAction(slide, kSlideActionTag);
}

void DecoratingScene::payFirstUse() {
    if (paid_.test(currentBox_ - 1))
        return;
    paid_.set(currentBox_ - 1);
    rubGrid_->addCoinOk(rubGrid_->toLocal(centre_));
}

void DecoratingScene::checkShowBtn() {
    runAfter(kCheckDelaySeconds, [this] {
        if (isPageComplete() && !std::exchange(buttonShown_[pageOf(currentBox_)], true))
            buttonBar_->viewRightEnter();
    });
}

bool DecoratingScene::isPageComplete() const {
    const int used = DataManager::getInstance()->number(
        fmt::format("select count(*) from {}tool where id {} {} and issel > 0", name_,
                    pageOf(currentBox_) == 0 ? "<=" : ">", kBoxesPerPage));
    log::debug(" ----- {} ", used);
    return used == kBoxesPerPage;
}

void DecoratingScene::nextAction() {
    log::debug("next");
    page_ = 1;
    for (int index = 1; index <= kBoxCount; ++index) {
        if (pageOf(index) == page_)
            slideBox(index, sequence(delay(kPageSlideSeconds), moveTo(kPageSlideSeconds, kInPlace)));
        else
            slideBox(index, moveTo(kPageSlideSeconds, kOffScreen));
    }
    buttonBar_->viewRightOut();
    runAfter(2 * kPageSlideSeconds, [this] { buttonBar_->showRightOkBtn(true); });
}

void DecoratingScene::mapAction() {
    leaveForMap(kLeaveSeconds);
}

void DecoratingScene::onKeyReleasedCallBack(Key key) {
    if (key == Key::Back)
        UserManager::getInstance()->setGoScene(kGoSceneMap);
}

RenderTexture* DecoratingScene::takeSnapshot(Node* node) const {
    RenderTexture* snapshot = RenderTexture::create(contentSize());
    if (!snapshot->isUsable())
        return nullptr;
    snapshot->render(node);
    return snapshot;
}

} // namespace velmira
