/*
 * Swipes over a paged strip and checks where it comes to rest, which page counts as current and
 * how often its owner is told of a scroll or a turn. One test uses the pages of a demo scene, the
 * others a strip of three empty pages. The fixture is the strip's delegate as well: it gives the
 * page size and counts the scrolls, while a callback counts the turns.
 */
#include "test/PqPageView.h"
#include "scene/Input.h"
#include "support/StageTest.h"
#include "test/HelloWorld.h"

#include <gmock/gmock.h>

namespace velmira {
namespace {

using namespace support;

class PqPageViewTest : public StageTest, public PqPageViewDelegate {
protected:
    Size sizeForPerPage() override { return {300, 200}; }
    void pageViewDidScroll(PqPageView&) override { ++scrolls_; }

    void watch(PqPageView* view) {
        view_ = view;
        view_->pageChangedCallBack = [this](PqPageView&) { ++turns_; };
    }
    void showThreePages(PqPageViewDelegate* delegate) {
        watch(show(PqPageView::create({300, 200}, delegate)));
        for (int page = 0; page < 3; ++page)
            view_->addPage(Node::create());
    }
    // The wait gives the glide after the release time to end before a test reads the offset or the
    // index.
    static void swipe(Vec2 from, Vec2 by) {
        drag(from, from + by);
        runSeconds(0.2f);
    }

    PqPageView* view_ = nullptr;
    int turns_ = 0;
    int scrolls_ = 0;
};

// The rows share one view, so each starts on the page where the last one ended: -312 leads from
// page 2 to 4, then -624 from 4 to 7. A drag of 99 turns nothing, 100 to 311 one page, 312 two. At
// either end the index stops, as in the step from 9 to 10 by -312, but a turn is still reported.
TEST_F(PqPageViewTest, TheLengthOfADragDecidesHowManyCoinsOfTheDemoPass) {
    watch(show(HelloWorld::create())->pageView());
    struct Case {
        float distance;
        int page;
        int turns;
    };
    for (const Case& each : {Case{150, 0, 1},
                             {-99, 0, 0},
                             {-100, 1, 1},
                             {-311, 2, 1},
                             {-312, 4, 1},
                             {-624, 7, 1},
                             {100, 6, 1},
                             {-624, 9, 1},
                             {-312, 10, 1},
                             {-100, 10, 1}}) {
        SCOPED_TRACE(each.distance);
        swipe({700, 320}, {each.distance, 0});
        EXPECT_EQ(view_->getCurrentIndex(), each.page);
        // Reading the count also resets it, so a row sees its own turns alone.
        EXPECT_EQ(std::exchange(turns_, 0), each.turns);
        EXPECT_POINT(view_->getPageAtIndex(each.page)->toWorld({106, 106}), 480, 320);
    }
    EXPECT_FALSE(view_->getPageAtIndex(11));
    EXPECT_FALSE(view_->getPageAtIndex(-1));
}

// Three pages of 300 by 200 make a strip of 300 by 600. A touch at x 310 misses it, but one at y
// 590 counts although the view itself is 200 high. The drag of 120 then turns one page, to -200.
TEST_F(PqPageViewTest, ItStartsVerticalAndTakesTouchesOnTheWholeStripOfItsPages) {
    showThreePages(this);
    EXPECT_EQ(view_->innerSize(), (Size{300, 600}));
    swipe({310, 150}, {0, -120});
    EXPECT_EQ(scrolls_, 0);
    swipe({290, 590}, {0, -120});
    EXPECT_POINT(view_->offset(), 0, -200);
    EXPECT_EQ(scrolls_, 10) << "one for each move, and none for the glide";
    EXPECT_TRUE(reachesStage({100, 100}));
}

TEST_F(PqPageViewTest, ACancelledDragStaysPutAndAFingerThatRestsOnAGlideTurnsNoPage) {
    showThreePages(this);
    touchDown({100, 100});
    touchMove({100, 250});
    Input::get().cancelTouches();
    runSeconds(0.2f);
    // A cancelled touch neither snaps back nor turns a page, so the strip stays where the finger
    // had dragged it.
    EXPECT_POINT(view_->offset(), 0, 150);

    tap({100, 100});
    touchDown({100, 100});
    runSeconds(0.2f);
    touchUp();
    runSeconds(0.2f);
    EXPECT_POINT(view_->offset(), 0, 0);
    EXPECT_EQ(turns_, 0);
}

// An offset of -400 shows the third page, yet the index stays 0. Unlike the glide after a swipe,
// this one reports its scrolls.
TEST_F(PqPageViewTest, AGlideThatTheOwnerStartsIsReportedAndKeepsTheIndex) {
    showThreePages(this);
    view_->setContentOffsetInDuration({0, -400}, 0.1f);
    runFrames(10);
    EXPECT_POINT(view_->offset(), 0, -400);
    EXPECT_GE(scrolls_, 9);
    EXPECT_EQ(view_->getCurrentIndex(), 0);
}

TEST_F(PqPageViewTest, WithoutAPageSizeItSpringsBack) {
    tolerateFailures();
    showThreePages(nullptr);
    EXPECT_THAT(log_.lines(), testing::Contains(testing::HasSubstr("delegate should not be NULL!")));
    // Without a delegate nobody gives a page size, so the strip's size is set by hand to let the
    // touch at y 400 land on it.
    view_->setInnerSize({300, 600});
    swipe({100, 400}, {0, -300});
    EXPECT_POINT(view_->offset(), 0, 0);
    EXPECT_EQ(view_->getCurrentIndex(), 0);
    EXPECT_EQ(turns_, 0);
}

} // namespace
} // namespace velmira
