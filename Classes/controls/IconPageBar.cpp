/*
 * Spreads the tools of a table over swipeable pages and keeps one of them chosen. displayUI builds
 * the pages and the dots, places the bar and then chooses tool 1, which a listener set by then
 * also hears. Each tool is a pair of sprites: a button with the plain picture over a backing with
 * the selected one. Choosing a tool lifts its button and fades its backing out, and the tool
 * chosen before is put back. Page turns come from the page view through pageViewCallBack, which
 * moves the dots and informs the listener.
 */
#include "controls/IconPageBar.h"

#include "controls/ButtonSprite2.h"
#include "controls/DotLayer.h"
#include "framework/CacheManager.h"
#include "framework/DataManager.h"
#include "framework/Sounds.h"
#include "scene/Actions.h"
#include "test/PqPageView.h"
#include "ui/Layout.h"

#include <fmt/core.h>

namespace velmira {
namespace {

constexpr int kTableZ = 23;
constexpr int kPagesZ = 24;
constexpr int kDotsZ = 25;
constexpr int kBackingZ = 1;
constexpr int kButtonZ = 2;

constexpr float kDotsY = 10;
constexpr Vec2 kLift{0, 10};
constexpr float kLiftSeconds = 0.3f;
constexpr float kRollSeconds = 0.3f;

/// The one tool that is reported again when it is tapped while chosen.
bool repeats(std::string_view funcName, int id) {
    return funcName == "card" && id == 6;
}

} // namespace

void IconPageBar::displayUI() {
    // The highest page number serves as the count, so pages are expected to count from 1; a number
    // that no tool uses gives an empty page.
    pageCount_ =
        DataManager::getInstance()->number(fmt::format("select max(pagenum) from {}tool", getFuncName()));
    addTable("common", {contentSize().width / 2, 0}, kTableZ);
    initPageView();
    addDots();
    setPosition(getIsRunAnimation() ? outPoint_ : inPoint_);
    // Comes after the pages are built, because showSelIcon looks for the tool's two sprites on
    // them.
    iconChange(1);
}

void IconPageBar::initPageView() {
    pageView_ = PqPageView::create(contentSize(), this);
    pageView_->setDirection(PqPageView::Direction::Horizontal);
    pageView_->setClipping(false);
    for (int number = 1; number <= pageCount_; ++number)
        pageView_->addPage(createPage(number));
    // Starts on the last page, from where viewEnter rolls to the first: 4 pages of width 640 give
    // (1 - 4) * 640 = -1920.
    pageView_->setContentOffset({(1 - pageCount_) * contentSize().width, 0});
    // The handler uses dotLayer_, which addDots makes later, so no page change may be reported
    // before then.
    pageView_->pageChangedCallBack = [this](PqPageView& view) { pageViewCallBack(view); };
    addChild(pageView_, kPagesZ);
}

Node* IconPageBar::createPage(int number) {
    Layout* page = Layout::create(contentSize());
    const auto tools = DataManager::getInstance()->queryMakeTool(
        fmt::format("select * from {}tool where  pagenum = {} order by id ", getFuncName(), number));
    for (std::size_t i = 0; i < tools.size(); ++i) {
        // Whole cells keep the sprites on whole points: 3 tools in a width of 640 get cells of
        // 213, with middles at 106, 319 and 532.
        const float cell = std::trunc(contentSize().width / tools.size());
        addTool(*page, *tools[i], i * cell + std::trunc(cell / 2));
    }
    return page;
}

void IconPageBar::addTool(Node& page, const MakeTool& tool, float x) {
    Sprite* backing = Sprite::create(pictureOf(tool.getName(), true));
    backing->setPosition({x, backing->contentSize().height / 2});
    page.addChild(backing, kBackingZ, kBackingTag + tool.getIid());

    ButtonSprite2* button = ButtonSprite2::create(pictureOf(tool.getName(), false));
    const auto click = [this](TouchSprite& sender) { onToolClick(sender); };
    // The start of a drag chooses the tool just as a tap does, so a tool being dragged becomes the
    // chosen one.
    button->setOnBeganListener(click);
    button->setOnTouchListener(click);
    button->setPosition(backing->position());
    page.addChild(button, kButtonZ, tool.getIid());
}

void IconPageBar::addDots() {
    const float rowWidth = (pageCount_ - 1) * DotLayer::kSpacing;
    dotLayer_ = DotLayer::create();
    dotLayer_->refreshPage(pageCount_);
    // The first dot is the layer's origin, so the row is centred by its span: 4 dots span 60, and
    // in a width of 640 they start at 290.
    dotLayer_->setPosition({std::trunc((contentSize().width - rowWidth) / 2), kDotsY});
    addChild(dotLayer_, kDotsZ);
}

// ---- Choosing

void IconPageBar::onToolClick(const Node& sender) {
    if (!acceptTap())
        return;
    const int id = sender.tag();
    // A tool that is already chosen is passed over, except for the repeating one, which is
    // reported without a sound or a new animation.
    if (id != selectedIid_) {
        iconChange(id);
        sound::play(sound::kButton);
    } else if (repeats(getFuncName(), id) && iconCallBack) {
        iconCallBack(id);
    }
}

void IconPageBar::iconChange(int id) {
    // The old tool is put back while selectedIid_ still names it; 0 or less means that none was
    // chosen.
    if (selectedIid_ > 0)
        showSelIcon(selectedIid_, false);
    selectedIid_ = id;
    showSelIcon(id, true);
    if (iconCallBack)
        iconCallBack(id);
}

void IconPageBar::showSelIcon(int id, bool show) {
    const MakeTool* tool = CacheManager::getInstance()->getToolData(id);
    // Tools count their pages from 1 and the view from 0, so a tool on page 2 is looked for at
    // index 1.
    const Node* page = tool ? pageView_->getPageAtIndex(tool->getPagenum() - 1) : nullptr;
    Node* backing = page ? page->childByTag(kBackingTag + id) : nullptr;
    Node* button = page ? page->childByTag(id) : nullptr;
    if (!backing || !button)
        return;
    // A fade still running from an earlier change would work against the new one.
    backing->stopAllActions();
    backing->runAction(show ? fadeOut(kLiftSeconds) : fadeIn(kLiftSeconds));
    // Measured from the backing, which never moves, so that quick changes leave no button adrift.
    button->stopAllActions();
    button->runAction(moveTo(kLiftSeconds, backing->position() + (show ? kLift : Vec2{})));
}

void IconPageBar::pageViewCallBack(const PqPageView& view) {
    // Dots count from 1, but the listener gets the view's own index: index 2 lights dot 3 and is
    // reported as 2.
    dotLayer_->changePage(view.getCurrentIndex() + 1);
    if (pageCallBack)
        pageCallBack(view.getCurrentIndex());
}

// ---- Coming and going

void IconPageBar::viewEnter() {
    // The roll starts only after the slide has had its time and the bar has been set exactly in
    // place.
    runAction(sequence(call([this] { slideTo(inPoint_); }), delay(kSlideSeconds), call([this] {
                           setPosition(inPoint_);
                           pageView_->setContentOffsetInDuration({}, kRollSeconds);
                       })));
}

void IconPageBar::scrollAnimation() {
    pageView_->setContentOffsetInDuration({}, kRollSeconds);
    // Sets the first page's exact offset once the roll has had its time.
    runAfter(kRollSeconds, [this] { pageView_->setContentOffset({}); });
}

} // namespace velmira
