/*
 * Builds a scrolling list from database rows, and takes a tap on it to a stored choice or a coin
 * dialog. displayUI makes the list, initIconList fills it, and changeItem fills it again for
 * another tool. onItem passes an option to choose, which stores its number, or to offer, which
 * keeps its id in offeredId_ until takePurchase asks whether it was paid for. displayUI has to
 * come before the moves, because they use listView_ without a check.
 */
#include "controls/OptionBar.h"

#include "core/Files.h"
#include "framework/Coins.h"
#include "framework/DataManager.h"
#include "framework/Fonts.h"
#include "framework/Notifications.h"
#include "framework/Sounds.h"
#include "framework/Tags.h"
#include "framework/UserManager.h"
#include "scene/Actions.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

#include <fmt/core.h>

namespace velmira {
namespace {

using ListEdge = ScrollView::Edge;

constexpr int kBackgroundZ = 21;
constexpr int kTileZ = 1;
constexpr int kFrameZ = 2;
constexpr int kIconZ = 3;

constexpr Vec2 kBadgePoint{80, 30};
constexpr Vec2 kPricePoint{20, 23};
constexpr Size kPriceSize{110, 30};
constexpr float kPriceFontSize = 22;
constexpr int kPriceZ = 22;

/// The tools after this one may keep their icons in numbered folders, which start at 1.
constexpr int kLastUnnumberedTool = 5;

// The delays below repeat these lengths to wait for a slide or a roll to end, so a move and its
// delay must keep using the same constant.
constexpr float kSlideSeconds = 0.3f;
constexpr float kRestSeconds = 0.05f;
constexpr float kChangeRollSeconds = 0.2f;
constexpr float kEntryRollSeconds = 0.3f;
constexpr float kHintRollSeconds = 2;

bool isForSale(const DressOpt& option) {
    return option.optState() == OptState::ForSale;
}

std::string iconIn(std::string_view folder, std::string_view category, int number) {
    return fmt::format("{}/{}/icon/{}.png", folder, category, number);
}

Sprite* spriteAt(std::string_view file, Vec2 position) {
    Sprite* sprite = Sprite::create(file);
    sprite->setPosition(position);
    return sprite;
}

Node* createPriceBadge(int price) {
    Label* label = Label::create(std::to_string(price), font::kNumbers, kPriceFontSize);
    label->centreIn(kPriceSize);
    label->setPosition(kPricePoint);
    Sprite* badge = spriteAt("common/love.png", kBadgePoint);
    badge->addChild(label, kPriceZ);
    return badge;
}

} // namespace

bool OptionBar::init() {
    observe(notification::kRefreshItemBar, [this] { refershItemBar(); });
    observe(notification::kRefreshItemIcon, [this] { refershItemIcon(); });
    return true;
}

void OptionBar::onEnter() {
    Node::onEnter();
    // The bar may enter the stage before displayUI has made the list.
    if (listView_)
        jumpToEnd();
}

// ---- Building

void OptionBar::displayUI() {
    const auto [width, height] = contentSize();
    if (!bgName_.empty()) {
        Sprite* background = spriteAt(bgName_, {width / 2, 0});
        background->setAnchor({0.5f, 0});
        addChild(background, kBackgroundZ);
    }

    listView_ = ListView::create();
    listView_->setDirection(isVerticalBar_ ? ListView::Direction::Vertical : ListView::Direction::Horizontal);
    // A vertical list leaves the same margin below and above: in a bar 600 high with the list at y
    // 40, it is 520 high. A horizontal list is as high as one icon.
    listView_->setContentSize({width, isVerticalBar_ ? height - 2 * listViewPoint_.y : iconSize_.height});
    listView_->setBounces(true);
    listView_->setPosition(listViewPoint_);
    // The list is added after the background because listZ_ may equal kBackgroundZ, as it does in
    // ItemBarH; among equals the later child is drawn on top.
    addChild(listView_, listZ_);

    initIconList(toolId_);
    setPosition(isRunAnimation_ ? outPoint_ : inPoint_);
}

void OptionBar::initIconList(int toolId) {
    if (toolId < 1 || !listView_)
        return;
    DataManager* data = DataManager::getInstance();
    const auto tools =
        data->queryClothes(fmt::format("select * from {}tool where id = {}", funcName_, toolId));
    if (tools.empty())
        return;
    const std::string& category = tools.front()->getName();
    UserManager::getInstance()->setClothes(tools.front());
    // Must be set before the items are made, since createItem compares each option with it to
    // decide whose frame shows.
    selNum_ = tools.front()->getSelNum();

    forgetItems();
    RefVector<Node> items;
    const std::string query = fmt::format("select * from {}opt where name = '{}'", funcName_, category);
    for (const auto& option : data->queryDressOpt(query))
        items.emplace_back(createItem(*option, category));
    listView_->setItems(std::move(items));
}

Node* OptionBar::createItem(DressOpt& option, const std::string& category) {
    const Vec2 middle = iconSize_.centre();
    Layout* item = Layout::create(iconSize_);
    // The number within the tag is how itemOf finds the item again. The frame and the price have
    // tags as well, so both can be changed later without a new list.
    item->setTag(tag::kOptionItem + option.getNum());
    item->addChild(spriteAt("common/item_bg.png", middle), kTileZ);

    Sprite* frame = spriteAt("common/dressup_box_s.png", middle);
    frame->setVisible(option.getNum() == selNum_);
    item->addChild(frame, kFrameZ, tag::kSelectionFrame);

    Node* icon = createIcon(option, iconFile(category, option.getNum()));
    icon->setPosition(middle);
    item->addChild(icon, kIconZ);

    if (isForSale(option))
        item->addChild(createPriceBadge(option.getCoin()), kIconZ, tag::kPriceBadge);
    return item;
}

// With the function name "dress", no icon path, category "hat" and number 3, this tries
// dress/hat/icon/3.png. If that does not exist and the tool is 7, the result is
// dress/hat2/icon/3.png, as 7 - 5 = 2. The second form uses the function name even when an icon
// path is set.
std::string OptionBar::iconFile(const std::string& category, int number) const {
    std::string file =
        number == 0 ? "common/no.png" : iconIn(iconPath_.empty() ? funcName_ : iconPath_, category, number);
    if (Files::get().exists(file))
        return file;
    return iconIn(funcName_, category + std::to_string(toolId_ - kLastUnnumberedTool), number);
}

Node* OptionBar::itemOf(int number) const {
    return listView_->childByTag(tag::kOptionItem + number);
}

// ---- Choosing and buying

void OptionBar::onItem(Widget& sender, TouchPhase phase) {
    const auto* listed = dynamic_cast<DressOpt*>(sender.userObject());
    if (phase != TouchPhase::Ended || !listed)
        return;
    // This happens for an option that is for sale too: the old frame goes, and no new one appears,
    // because only choose shows it.
    turnTo(listed->getNum());

    // The listed option dates from the building of the list, and its state may have changed since,
    // so the row is read again.
    const RefPtr<DressOpt> option = readOption(listed->getIid());
    if (!option)
        return;
    if (isForSale(*option))
        offer(*option, funcName_);
    else
        choose(*option);
}

void OptionBar::turnTo(int number) {
    showFrame(selNum_, false);
    selNum_ = number;
}

void OptionBar::choose(const DressOpt& option) {
    UserManager* user = UserManager::getInstance();
    // This relies on the order of OptState: only states after Free add to the user's count.
    if (option.optState() > OptState::Free)
        user->setStateCount(user->getStateCount() + 1);
    // initIconList reads this number back when it next lists the tool, so the choice outlives the
    // list.
    DataManager::getInstance()->update(
        fmt::format("update {}tool set selnum = {} where id = {}", funcName_, selNum_, toolId_));
    showFrame(selNum_, true);
    if (itemCallBack)
        itemCallBack(selNum_);
    playChoiceSound();
}

void OptionBar::showFrame(int number, bool shown) {
    // The number need not be in the list, for example after another tool's options have been
    // loaded.
    if (const Node* item = itemOf(number))
        item->childByTag(tag::kSelectionFrame)->setVisible(shown);
}

RefPtr<DressOpt> OptionBar::readOption(int id) const {
    const auto rows = DataManager::getInstance()->queryDressOpt(
        fmt::format("select * from {}opt where  id = {}", funcName_, id));
    return rows.empty() ? nullptr : rows.front();
}

void OptionBar::offer(const DressOpt& option, std::string_view iconFolder) {
    // The dialog is handed the statement that marks the option as bought. The bar keeps just the
    // id, and takePurchase later reads the row to learn whether that has happened.
    offeredId_ = option.getIid();
    coins::offer(option.getCoin(), iconIn(iconFolder, option.getName(), option.getNum()),
                 fmt::format("update {}opt set state = {} where id = {} ", funcName_,
                             static_cast<int>(OptState::Bought), option.getIid()));
}

bool OptionBar::takePurchase() {
    const RefPtr<DressOpt> option = offeredId_ ? readOption(*offeredId_) : nullptr;
    // Cleared before the row is judged, so a second notification for the same purchase finds
    // nothing to claim. With no offer, no row or an option still for sale, the answer is false.
    offeredId_.reset();
    if (!option || isForSale(*option))
        return false;
    // A new day may have rebuilt the list, and brought the stored choice back, while the dialog was open.
    turnTo(option->getNum());
    return true;
}

Node* OptionBar::showAsBought(int number) {
    sound::play("the stars flash.mp3");
    Node* item = itemOf(number);
    // Only items that were for sale when the list was built have a price, and the item itself may
    // be missing.
    if (Node* badge = item ? item->childByTag(tag::kPriceBadge) : nullptr)
        badge->setVisible(false);
    return item;
}

void OptionBar::updateOptState() {
    DataManager::getInstance()->update(fmt::format("update {} set state = {} where id = {}", freeTable_,
                                                   static_cast<int>(OptState::Free), selNum_));
}

void OptionBar::setShowBtnDown(bool shown) {
    if (downBtn_)
        downBtn_->setVisible(shown);
}

// ---- Moves

void OptionBar::changeItem(int toolId) {
    toolId_ = toolId;
    // Ends the steps of a change that is still running, which would otherwise mix with the new
    // ones.
    stopAllActions();
    if (isRunAnimation_) {
        slideTo(outPoint_);
        // The list is replaced while the bar is out: 0.3 seconds to leave, the new list, 0.05 of
        // rest, 0.3 to return and 0.2 to roll, 0.85 in all.
        runAction(sequence(delay(kSlideSeconds), call([this] {
                               initIconList(toolId_);
                               jumpToEnd();
                           }),
                           delay(kRestSeconds), call([this] { slideInAndRoll(kChangeRollSeconds); })));
        return;
    }
    // Always sideways, so a vertical list stays where it is until its owner calls viewScroll.
    initIconList(toolId_);
    listView_->jumpTo(ListEdge::Right);
    // The new list stands at its right end for 0.3 seconds, then rolls to the left in 0.2.
    runAction(sequence(delay(kSlideSeconds),
                       call([this] { listView_->scrollTo(ListEdge::Left, kChangeRollSeconds); }),
                       delay(kChangeRollSeconds), call([this] { listView_->jumpTo(ListEdge::Left); })));
}

void OptionBar::viewEnter() {
    jumpToEnd();
    slideInAndRoll(kEntryRollSeconds);
}

void OptionBar::viewOut() {
    slideTo(outPoint_);
}

void OptionBar::itemBarShow(bool shown) {
    stopAllActions();
    const Vec2 point = shown ? inPoint_ : outPoint_;
    slideTo(point);
    // This comes 0.05 seconds after the slide is due to end, and sets the exact point.
    runAfter(kSlideSeconds + kRestSeconds, [this, point] { setPosition(point); });
}

void OptionBar::viewScroll() {
    jumpToEnd();
    rollToStart(kHintRollSeconds);
}

void OptionBar::initIconPosition() {
    listView_->jumpTo(isVerticalBar_ ? ListEdge::Bottom : ListEdge::Left);
}

void OptionBar::slideTo(Vec2 point) {
    runAction(moveTo(kSlideSeconds, point));
}

void OptionBar::slideInAndRoll(float rollSeconds) {
    slideTo(inPoint_);
    // Runs beside the slide and first waits out its 0.3 seconds. With the 0.3 of viewEnter for the
    // roll, the entrance takes 0.6 seconds, and the position is then set once more.
    runAction(sequence(delay(kSlideSeconds), call([this, rollSeconds] { rollToStart(rollSeconds); }),
                       delay(rollSeconds), call([this] { setPosition(inPoint_); })));
}

void OptionBar::jumpToEnd() {
    listView_->jumpTo(isVerticalBar_ ? ListEdge::Bottom : ListEdge::Right);
}

void OptionBar::rollToStart(float seconds) {
    const ListEdge start = isVerticalBar_ ? ListEdge::Top : ListEdge::Left;
    listView_->scrollTo(start, seconds);
    // Comes when the roll is due to end, and leaves the list exactly at its edge.
    runAfter(seconds, [this, start] { listView_->jumpTo(start); });
}

} // namespace velmira
