/*
 * Checks two bars that offer the rows of "cardtool" as buttons: a strip that scrolls freely and a
 * bar that turns pages and marks them with dots. The shared fixture fills the table and writes the
 * pictures. The derived ones create a bar, set it up through prepare(), call displayUI() and only
 * then show it. Tests slide the bar in, find buttons by tag, which is the tool's id, and read the
 * reported ids from chosen_ and the reported pages from pages_.
 */
#include "controls/DotLayer.h"
#include "controls/IconBarLayer.h"
#include "controls/IconPageBar.h"
#include "core/Files.h"
#include "framework/CacheManager.h"
#include "graphics/TextureCache.h"
#include "scene/Sprite.h"
#include "support/Pictures.h"
#include "support/StageTest.h"
#include "ui/Button.h"

namespace velmira {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

/// The table "cardtool" has nine tools, four to a page, with pictures 100 points square.
class ToolShelfTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        for (int id = 1; id <= 9; ++id) {
            // The division drops the remainder, so ids 1 to 4 get page 1, 5 to 8 page 2, and 9 is
            // alone on page 3.
            sqlUpdate(fmt::format("insert into cardtool (id, name, pagenum) values ({0}, 'tool{0}', {1})", id,
                                  (id + 3) / 4));
            for (const char look : {'d', 's'})
                makeRef<Image>(100, 100, kRed)
                    ->save(data_.write(fmt::format("card/tool{}_{}.png", id, look), ""));
        }
        // The folder is added to the present search paths, so pictures found through those are
        // still found.
        std::vector<std::string> folders = Files::get().searchPaths();
        folders.push_back(data_.path());
        Files::get().setSearchPaths(folders);
    }

    void prepare(ToolShelf& bar) {
        bar.setFuncName("card");
        bar.setIsRunAnimation(true);
        bar.iconCallBack = [this](int id) { chosen_.push_back(id); };
    }
    // Works in world coordinates, so sliding and scrolling of the parents show in the result. The
    // tag must exist, as the node is used without a check.
    static Vec2 middleOf(int tag) {
        const Node* node = findTag(tag);
        return node->toWorld(node->contentSize().centre());
    }

    std::vector<int> chosen_;
};

class IconBarLayerTest : public ToolShelfTest {
protected:
    void SetUp() override {
        ToolShelfTest::SetUp();
        bar_ = IconBarLayer::create();
        prepare(*bar_);
        bar_->setIconSize({150, 120});
        bar_->displayUI();
        show(bar_);
    }
    void enter() {
        bar_->viewEnter();
        runSeconds(0.7f);
    }
    // The cast to a reference throws if the tag belongs to something other than a Button.
    static std::string pictureOf(int tag) { return dynamic_cast<Button&>(*findTag(tag)).normalPicture(); }

    IconBarLayer* bar_ = nullptr;
};

TEST_F(IconBarLayerTest, ItSlidesInRollsToItsStartAndSlidesOut) {
    // Nine icons of 150 make 1350 points on a screen of 960. Scrolled to its end, 390 along, the
    // strip has the ninth middle at 1275 - 390 = 885. Until it enters it also waits 680 too low.
    EXPECT_POINT(middleOf(9), 885, 65 - 680);
    enter();
    EXPECT_POINT(middleOf(1), 75, 65);

    // The strip jumps to its end at once and then rolls back, so the roll gets its 0.6 seconds
    // before viewOut().
    bar_->scrollAnimation();
    EXPECT_POINT(middleOf(9), 885, 65);
    runSeconds(0.6f);
    bar_->viewOut();
    runSeconds(0.4f);
    EXPECT_POINT(middleOf(1), 75, 65 - 680);
}

TEST_F(IconBarLayerTest, ATapSelectsACategoryAndADragOnlyScrolls) {
    enter();
    EXPECT_EQ(pictureOf(1), "card/tool1_s.png");
    tapTag(3);
    tapTag(3);
    // The drag starts on a button, yet must add nothing to chosen_. It also brings the ninth icon,
    // whose middle was at 1275, onto the screen.
    drag(middleOf(5), middleOf(2));
    EXPECT_THAT(chosen_, ElementsAre(3, 3));
    EXPECT_EQ(pictureOf(1), "card/tool1_d.png");
    EXPECT_EQ(pictureOf(3), "card/tool3_s.png");
    EXPECT_LT(middleOf(9).x, 960);

    // No tool has the id 77, so the call takes the mark from tool 3 and gives it to none.
    bar_->changeIconTexture(77);
    EXPECT_EQ(pictureOf(3), "card/tool3_d.png");
}

TEST_F(IconBarLayerTest, TheTabLowersAndRaisesTheStripAndIgnoresAHastySecondTap) {
    enter();
    tapTag(IconBarLayer::kToggleTag);
    runSeconds(0.2f);
    // This tap comes while the strip is still on its way down. Were it taken, the strip would not
    // come to rest 175 lower.
    tapTag(IconBarLayer::kToggleTag);
    runSeconds(0.5f);
    // After the tab has been used, heights count from 60, not from the 65 at which viewEnter()
    // leaves the icon.
    EXPECT_POINT(middleOf(1), 75, 60 - 175);
    EXPECT_EQ(pictureOf(IconBarLayer::kToggleTag), "common/btn_up.png");
    EXPECT_PIXEL(screenshot(), 480, 2, kBlack);

    tap({50, 20});
    runSeconds(0.4f);
    EXPECT_POINT(middleOf(1), 75, 60);
    EXPECT_POINT(middleOf(IconBarLayer::kToggleTag), 50, 180);
}

class IconPageBarTest : public ToolShelfTest {
protected:
    IconPageBar* build() {
        // The cache reads the table here, so a test that changes the rows has to do so before
        // build().
        CacheManager::getInstance()->setToolData("card");
        IconPageBar* bar = IconPageBar::create();
        prepare(*bar);
        bar->setContentSize({960, 150});
        bar->setOutPoint({0, -200});
        bar->pageCallBack = [this](int index) { pages_.push_back(index); };
        bar->displayUI();
        return show(bar);
    }
    void enter() {
        build()->viewEnter();
        runSeconds(0.7f);
    }
    /// From a place between the buttons.
    static void swipeLeft() {
        // The middles of the first two tools are at 120 and 360, so 240 is halfway between, and
        // 130 is above the buttons' tops.
        drag({240, 130}, {100, 130});
        runSeconds(0.4f);
    }
    static std::vector<int> markedPages() {
        std::vector<int> marked;
        // The dot is looked up anew in the condition on each round, and the loop stops at the
        // first missing tag, so the dots' tags must follow on without a gap.
        for (int page = 1; const auto* dot = dynamic_cast<Sprite*>(findTag(DotLayer::kDotTag + page)); ++page)
            if (dot->texture() == TextureCache::get().load("common/dot_2.png"))
                marked.push_back(page);
        return marked;
    }

    std::vector<int> pages_;
};

TEST_F(IconPageBarTest, ItComesInFromItsLastPageAndSwipesTurnPagesAndDots) {
    IconPageBar* bar = build();
    // Tool 9 is the only one on the last page and stands in the middle of it, 200 below its place
    // as setOutPoint() asks.
    EXPECT_POINT(middleOf(9), 480, 50 - 200);
    bar->viewEnter();
    runSeconds(0.7f);
    // Tool 1 is chosen on entry and stands 10 higher than the others.
    EXPECT_POINT(middleOf(1), 120, 60);
    EXPECT_POINT(middleOf(4), 840, 50);
    EXPECT_POINT(middleOf(DotLayer::kDotTag + 2), 480, 10);
    EXPECT_THAT(markedPages(), ElementsAre(1));

    swipeLeft();
    swipeLeft();
    // Reported pages count from 0 and dots from 1, so the third page is reported as 2 and has dot
    // 3. The entry itself reports no page.
    EXPECT_THAT(pages_, ElementsAre(1, 2));
    EXPECT_THAT(markedPages(), ElementsAre(3));
    EXPECT_POINT(middleOf(9), 480, 50);
}

TEST_F(IconPageBarTest, ATapOrASwipeOnAToolRaisesItInPlaceOfTheLastOne) {
    enter();
    tapTag(3);
    // Follows the tap on 3 without a pause and is dropped, which is why 2 is missing from chosen_
    // below. The 1 there comes from the entry.
    tapTag(2);
    runSeconds(0.4f);
    EXPECT_POINT(middleOf(1), 120, 50);
    EXPECT_POINT(middleOf(3), 600, 60);
    EXPECT_EQ(findTag(IconPageBar::kBackingTag + 1)->opacity(), 255);
    EXPECT_EQ(findTag(IconPageBar::kBackingTag + 3)->opacity(), 0);

    drag(middleOf(4), middleOf(2));
    EXPECT_THAT(chosen_, ElementsAre(1, 3, 4));
    EXPECT_THAT(pages_, IsEmpty());
}

TEST_F(IconPageBarTest, OnlyTheSixthCardToolIsReportedAgain) {
    enter();
    swipeLeft();
    // The swipe has brought up page 2, where these tools are. The pause after each tap lets the
    // button settle, so a repeat is not lost for coming too soon.
    for (const int id : {5, 5, 6, 6}) {
        tapTag(id);
        runSeconds(0.4f);
    }
    EXPECT_THAT(chosen_, ElementsAre(1, 5, 6, 6));
}

TEST_F(IconPageBarTest, AChangeInMidMoveLeavesTheButtonInItsPlace) {
    build()->iconChange(2);
    runSeconds(0.4f);
    // Tool 3 was not chosen at any time, so equal heights show that tool 1 has come all the way
    // down.
    EXPECT_EQ(middleOf(1).y, middleOf(3).y);
}

TEST_F(IconPageBarTest, AnEmptyTableGivesNoPagesAndNoDots) {
    sqlUpdate("delete from cardtool");
    enter();
    swipeLeft();
    EXPECT_FALSE(findTag(DotLayer::kDotTag + 1));
    EXPECT_THAT(pages_, IsEmpty());
}

} // namespace
} // namespace velmira
