/*
 * Leads through two pages of boxes. Their reports enter at onBoxReport, which drops those of the
 * other page, records the current box and passes on to the virtual onBoxIcon; a chosen option goes
 * to onItemBar and then pays once per box. The right-hand button slides in through checkShowBtn,
 * and nextAction turns to the second page. These steps share currentBox_, which decides both the
 * page under test and the box that pays.
 */
#include "scenes/DecoratingScene.h"

#include "3rdparty_depends/Analytics.h"
#include "3rdparty_depends/EventMotionCotrol.h"
#include "core/Log.h"
#include "framework/BlockLayer.h"
#include "framework/ButtonLayer2.h"
#include "framework/DataManager.h"
#include "framework/UserManager.h"
#include "scene/RenderTexture.h"

namespace velmira {
namespace {

constexpr float kCheckDelaySeconds = 0.2f;
constexpr float kPageSlideSeconds = 0.5f;
constexpr float kLeaveSeconds = 0.5f;

} // namespace

void DecoratingScene::addBoxes() {
    const auto onBox = [this](int index, bool opening) { onBoxReport(index, opening); };
    const auto onItem = [this](int number) {
        onItemBar(number);
        payFirstUse();
    };
    // Makes two columns, starting at box 1 and box 4; the second waits off screen until
    // nextAction.
    for (int first = 1; first <= kBoxCount; first += kBoxesPerPage)
        pages_.emplace_back(*this, name_, first, kBoxTag, onBox, onItem);
    pages_.back().placeOffScreen();
    buttonBar_->showRightNextBtn(true);
    EventMotionCotrol::setMultTouch(false);
}

void DecoratingScene::setBoxesVisible(bool visible) {
    for (BoxColumn& page : pages_)
        page.setVisible(visible);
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

void DecoratingScene::onBoxReport(int index, bool opening) {
    // A box that was still closing when the page turned must not bring its page back over the new one.
    if (pageOf(index) != page_)
        return;
    currentBox_ = index;
    onBoxIcon(index, opening);
}

void DecoratingScene::onBoxIcon(int index, bool opening) {
    if (opening)
        pages_[page_].makeRoomFor(index);
    else
        pages_[page_].comeBack();
}

void DecoratingScene::payFirstUse() {
    // Box indexes run from 1 and bits from 0, so box 4 owns bit 3.
    if (paid_.test(currentBox_ - 1))
        return;
    paid_.set(currentBox_ - 1);
    rubGrid_->addCoinOk(rubGrid_->toLocal(centre_));
}

void DecoratingScene::checkShowBtn() {
    runAfter(kCheckDelaySeconds, [this] {
        // The flag is set only after isPageComplete says yes, so an incomplete page can be tested
        // again.
        if (isPageComplete() && !std::exchange(buttonShown_[pageOf(currentBox_)], true))
            buttonBar_->viewRightEnter();
    });
}

// For page 1 the shift brings bits 3 to 5 down to 0 to 2: with boxes 4, 5 and 6 used, 111000
// becomes 111. Page 0 is not shifted, and the narrower bitset drops the higher bits.
bool DecoratingScene::isPageComplete() const {
    // This visit's choices count even if the database could not note them.
    if (std::bitset<kBoxesPerPage>(paid_.to_ulong() >> (pageOf(currentBox_) * kBoxesPerPage)).all())
        return true;
    const int used = DataManager::getInstance()->number(
        fmt::format("select count(*) from {}tool where id {} {} and issel > 0", name_,
                    pageOf(currentBox_) == 0 ? "<=" : ">", kBoxesPerPage));
    log::debug(" ----- {} ", used);
    return used == kBoxesPerPage;
}

void DecoratingScene::nextAction() {
    log::debug("next");
    // Set first, so that late reports from boxes of the first page are already ignored while it
    // slides out.
    page_ = 1;
    pages_.front().slideOut(kPageSlideSeconds);
    pages_.back().slideIn(kPageSlideSeconds, kPageSlideSeconds);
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
