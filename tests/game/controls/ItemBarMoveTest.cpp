#include "controls/ItemBarMove.h"

#include "framework/ParentScene.h"
#include "framework/Tags.h"
#include "support/GameTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace engine;
using namespace support;
using namespace velmira;
using testing::ElementsAre;

namespace {

constexpr Vec2 kFirstIcon{455, 445};

class ItemBarMoveTest : public GameTest {
protected:
    ItemBarMoveTest() {
        launch();
        Node* scene = open(createAndInit<ParentScene>());
        bar = ItemBarMove::create();
        bar->setFuncName("make");
        bar->setIconPath("petA");
        bar->setIsVerticalBar(true);
        bar->setIsRunAnimation(false);
        bar->setContentSize({110, 400});
        bar->setIconSize({110, 110});
        bar->setInPoint({400, 100});
        bar->displayUI();
        bar->touchBeganCallBack = noteAs("began");
        bar->touchMovedCallBack = noteAs("moved");
        bar->touchEndedCallBack = noteAs("ended");
        scene->addChild(bar);
        bar->viewEnter();
        runSeconds(1);
    }

    ItemBarMove::DragCallback noteAs(const char* event) {
        return [this, event](int id, Vec2 point) {
            heard.push_back(fmt::format("{} {} at {:.0f},{:.0f}", event, id, point.x, point.y));
        };
    }

    ItemBarMove* bar = nullptr;
    std::vector<std::string> heard;
};

TEST_F(ItemBarMoveTest, ASidewaysDragReportsTheFingerAndIsDroppedAtTheIcon) {
    drag(kFirstIcon, kFirstIcon - Vec2{24, 0});
    EXPECT_THAT(heard, ElementsAre("began 1 at 443,445", "moved 1 at 431,445", "ended 1 at 455,445"));
    EXPECT_FALSE(findTag(1));
    bar->showIcon();
    EXPECT_TRUE(findTag(1));
}

TEST_F(ItemBarMoveTest, AnOptionForSaleReportsAllButItsStart) {
    sqlUpdate("update makeopt set state = 7, coin = 5 where id = 1");
    drag(kFirstIcon, kFirstIcon - Vec2{24, 0});
    EXPECT_THAT(heard, ElementsAre("moved 1 at 431,445", "ended 1 at 455,445"));
    EXPECT_TRUE(findTag(1));
    EXPECT_TRUE(findTag(tag::kPopup));
}

TEST_F(ItemBarMoveTest, AnIconCannotBeDraggedWhereItIsScrolledOutOfSight) {
    // The list ends at y 100, across the fourth icon.
    drag({455, 95}, {443, 95});
    EXPECT_THAT(heard, ElementsAre());
    drag({455, 105}, {443, 105});
    EXPECT_THAT(heard, ElementsAre("began 4 at 443,105", "ended 4 at 455,115"));
}

TEST_F(ItemBarMoveTest, ARebuildForgetsTheDraggedIconAndLetsTheNextDragStart) {
    drag(kFirstIcon, kFirstIcon - Vec2{24, 0});
    bar->refershItemBar();
    runFrames(1);
    bar->showIcon();
    heard.clear();
    drag(kFirstIcon, kFirstIcon - Vec2{12, 0});
    EXPECT_THAT(heard, ElementsAre("began 1 at 443,445", "ended 1 at 455,445"));
}

} // namespace
