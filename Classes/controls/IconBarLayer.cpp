/*
 * Builds a horizontal strip from the rows of a tool table and keeps one category highlighted in
 * it. displayUI makes the tab, the table and the list, which the other methods use without a
 * check, so it has to run first. A tap on a category moves the highlight and then tells
 * iconCallBack; a tap on the tab slides all three parts. The rows go into CacheManager, so that a
 * button can later be redrawn from its id alone.
 */
#include "controls/IconBarLayer.h"

#include "framework/CacheManager.h"
#include "framework/DataManager.h"
#include "framework/KxVisibleRect.h"
#include "framework/Sounds.h"
#include "scene/Actions.h"
#include "scene/Sprite.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

#include <fmt/core.h>

namespace velmira {
namespace {

constexpr Vec2 kRaisedTogglePoint{50, 180};
constexpr Vec2 kLoweredTogglePoint{50, 20};
/// Above this the tab counts as raised.
constexpr float kToggleMidwayY = 100;
constexpr Vec2 kTablePoint{480, 0};
constexpr Vec2 kListPoint{0, 5};
constexpr Vec2 kDrop{0, -175};
constexpr float kOutMargin = 40;

constexpr int kTableZ = 20;
constexpr int kListZ = 21;

constexpr float kEntryRollSeconds = 0.3f;
constexpr float kHintRollSeconds = 0.5f;

constexpr auto kListStart = ScrollView::Edge::Left;
constexpr auto kListEnd = ScrollView::Edge::Right;

Vec2 fromCorner(Vec2 designPoint) {
    return KxVisibleRect::getPosition(designPoint, Edge::Bottom | Edge::Left);
}

} // namespace

void IconBarLayer::displayUI() {
    barBtn_ = Button::create(togglePicture(true));
    barBtn_->setClickHandler([this](Widget& sender) { onBarDown(sender); });
    barBtn_->setPosition(fromCorner(kRaisedTogglePoint));
    addChild(barBtn_, kTableZ, kToggleTag);

    tableBg_ = addTable(uiDir_, KxVisibleRect::getPosition(kTablePoint, Edge::Bottom), kTableZ);
    tableBg_->setVisible(isShowIconBg_);

    addList();
    initIconList();
    // The list waits at its far end, so that viewEnter has something to roll through.
    iconList_->jumpTo(kListEnd);
    if (getIsRunAnimation())
        setPosition(outPoint());
}

void IconBarLayer::addList() {
    iconList_ = ListView::create();
    iconList_->setDirection(ListView::Direction::Horizontal);
    iconList_->setBounces(true);
    iconList_->setPosition(fromCorner(kListPoint));
    // The layer's width is read once, here; a later change of it does not reach the list.
    iconList_->setContentSize({contentSize().width, iconSize_.height});
    addChild(iconList_, kListZ);
}

void IconBarLayer::initIconList() {
    for (const auto& row :
         DataManager::getInstance()->queryIconBar(fmt::format("select * from {}tool", getFuncName()))) {
        CacheManager::getInstance()->setMapIconBar(row);

        Button* button = Button::create(pictureOf(row->getName(), row->getIid() == curIid_));
        button->setClickHandler([this](Widget& sender) { onIcon(sender); });
        button->setPosition(iconSize_.centre());

        Layout* item = Layout::create(iconSize_);
        item->setTag(kItemTag + row->getIid());
        // onIcon takes the category from the button's tag, so that tag is the bare id, while the
        // item around it has its own range: category 4 is button 4 inside item 304.
        item->addChild(button, 0, row->getIid());
        iconList_->pushItem(item);
    }
}

// ---- Choosing

void IconBarLayer::onIcon(Widget& sender) {
    changeIconTexture(sender.tag());
    // The highlight has already moved when the listener is called, and a tap on the current
    // category is reported as well.
    if (iconCallBack)
        iconCallBack(sender.tag());
    sound::play(sound::kButton);
}

void IconBarLayer::changeIconTexture(int id) {
    // The old button is reset while curIid_ still names it. If the id is the current one, the
    // second call wins and the button stays highlighted.
    showSelected(curIid_, false);
    curIid_ = id;
    showSelected(curIid_, true);
}

void IconBarLayer::showSelected(int id, bool selected) {
    const IconBar* row = CacheManager::getInstance()->getMapIconBar(id);
    const Node* item = iconList_->childByTag(kItemTag + id);
    // An id without a row or an item changes no picture, though changeIconTexture still records it
    // as current.
    if (row && item)
        item->childByTag<Button>(id)->setNormalPicture(pictureOf(row->getName(), selected));
}

// ---- The tab

void IconBarLayer::onBarDown(Widget& sender) {
    // No flag holds the state; the tab's height tells it. With the visible corner at 0, a tab at
    // 180 is above 100, so the strip is lowered, and one at 20 makes it rise.
    if (acceptTap())
        showBtnDown(sender.position().y <= kToggleMidwayY);
}

void IconBarLayer::showBtnDown(bool raised) {
    sound::play(kSlideSound);
    const Vec2 shift = raised ? Vec2{} : kDrop;
    barBtn_->setNormalPicture(togglePicture(raised));
    barBtn_->runAction(moveTo(kSlideSeconds, fromCorner(raised ? kRaisedTogglePoint : kLoweredTogglePoint)));
    tableBg_->runAction(moveTo(kSlideSeconds, KxVisibleRect::getPosition(kTablePoint + shift, Edge::Bottom)));
    iconList_->runAction(moveTo(kSlideSeconds, shift));
}

void IconBarLayer::setShowBtnDown(bool shown) {
    barBtn_->setVisible(shown);
}

std::string IconBarLayer::togglePicture(bool raised) const {
    // The picture shows where the next tap leads, so a raised strip gets the "down" picture.
    return fmt::format("{}/btn_{}.png", uiDir_, raised ? "down" : "up");
}

// ---- Coming and going

void IconBarLayer::viewEnter() {
    iconList_->jumpTo(kListEnd);
    // slideTo and scrollTo start motions of their own and the sequence only waits for them, so
    // each delay has to cover the motion started before it. The last step sets both end points
    // outright.
    runAction(sequence(call([this] { slideTo(fromCorner({})); }), delay(kSlideSeconds),
                       call([this] { iconList_->scrollTo(kListStart, kEntryRollSeconds); }),
                       delay(kEntryRollSeconds), call([this] {
                           setPosition(fromCorner({}));
                           iconList_->jumpTo(kListStart);
                       })));
}

void IconBarLayer::scrollAnimation() {
    iconList_->jumpTo(kListEnd);
    iconList_->scrollTo(kListStart, kHintRollSeconds);
    runAfter(kHintRollSeconds, [this] { iconList_->jumpTo(kListStart); });
}

Vec2 IconBarLayer::outPoint() const {
    // The strip's whole height plus a margin puts it below the edge: a height of 150 gives 190
    // below the corner.
    return fromCorner({0, -(contentSize().height + kOutMargin)});
}

} // namespace velmira
