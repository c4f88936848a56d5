/*
 * Checks how buttons and the scrolling list around them share a touch. Button handlers and a
 * listener on the scene write to one string, so it shows whether a touch clicked, was cancelled or
 * fell through. Scroll positions are checked through the list's offset.
 */
#include "scene/Director.h"
#include "scene/Listener.h"
#include "scene/Scene.h"
#include "support/Support.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace support;

namespace {

/// A list 100 wide and 250 high at (100, 100), of six buttons 100 square.
class WidgetTest : public testing::Test {
protected:
    WidgetTest() {
        auto* floor = TouchListener::create();
        // Returns false, so it never claims the touch; '_' means that no widget above kept it.
        floor->onBegan = [this](Touch&) { return heard += '_', false; };
        scene->addListener(floor);

        list->setContentSize({100, 250});
        list->setPosition({100, 100});
        scene->addChild(list);
        for (char name = 'a'; name <= 'f'; ++name)
            list->pushItem(itemNamed(name));
    }

    /// Its button adds the name to `heard` when pressed, then '.' for a click or '!' for a cancelled press.
    Node* itemNamed(char name) {
        Button* button = Button::create("");
        button->setContentSize({100, 100});
        button->setPosition({50, 50});
        button->setTouchHandler([=, this](Widget&, TouchPhase phase) {
            if (phase != TouchPhase::Moved)
                heard += phase == TouchPhase::Began ? name : phase == TouchPhase::Ended ? '.' : '!';
        });
        Layout* item = Layout::create({100, 100});
        item->addChild(button);
        return item;
    }

    // Six items are 600 high in a window of 250, so the offset runs from -350 at the top to 0 at
    // the bottom. Pulling beyond the top gives a negative result.
    float scrolledFromTop() const { return list->offset().y + 350; }

    Scene* scene = runEmptyScene();
    ListView* list = ListView::create();
    std::string heard;
};

TEST_F(WidgetTest, AButtonClicksOnlyWhenTheFingerLiftsOnIt) {
    drag({150, 300}, {155, 308});
    EXPECT_EQ(heard, "a.") << "a wobbly tap is still a tap";
    // The finger ends at x 260, beyond the button's right edge at 200, so the press is cancelled.
    drag({150, 200}, {260, 200});
    EXPECT_EQ(heard, "a.b!");
    touchDown({150, 200});
    Director::get().pause();
    EXPECT_EQ(heard, "a.b!b!");
}

TEST_F(WidgetTest, HiddenOrClippedButtonsLetTheTouchThrough) {
    tap({150, 110});
    // Item 'c' reaches from y 50 to 150, but the list cuts it off at 100. This point is on the
    // button yet outside the list.
    tap({150, 90});
    list->setVisible(false);
    tap({150, 110});
    EXPECT_EQ(heard, "c.__");
}

TEST_F(WidgetTest, AListTakesADragOverFromItsButton) {
    touchDown({150, 120});
    touchMove({150, 240});
    // Resting before lifting lets the finger's speed die away, so no fling adds to the distance.
    runSeconds(0.5f);
    touchUp();
    runSeconds(1);
    EXPECT_EQ(heard, "c!");
    EXPECT_NEAR(scrolledFromTop(), 108, 0.1) << "it follows from the step that crossed the threshold";
    // 50 below the list's top plus 108 scrolled is 158, which lies in the second item, 'b'.
    tap({150, 300});
    EXPECT_EQ(heard, "c!b.");
}

TEST_F(WidgetTest, AFlingGlidesOnAndAnOverpullSpringsBack) {
    // No rest before lifting this time, so the list glides on past the 120 the finger travelled.
    drag({150, 120}, {150, 240});
    runSeconds(2);
    EXPECT_GT(scrolledFromTop(), 180);

    list->jumpTo(ScrollView::Edge::Top);
    list->setBounces(true);
    touchDown({150, 300});
    touchMove({150, 180});
    EXPECT_LT(scrolledFromTop(), -20);
    touchUp();
    runSeconds(1);
    EXPECT_EQ(scrolledFromTop(), 0);
}

TEST_F(WidgetTest, AListScrollsToItsEndsAndStaysPutWhenRefilled) {
    list->scrollTo(ScrollView::Edge::Bottom, 0.2f);
    // A jump along the other axis must not stop the vertical scroll in progress.
    list->jumpTo(ScrollView::Edge::Right);
    runSeconds(0.2f);
    EXPECT_POINT(list->offset(), 0, 0);

    RefVector<Node> items;
    for (char name = 'u'; name <= 'z'; ++name)
        items.emplace_back(itemNamed(name));
    // The list is at its bottom and must stay there; going back to the top would put 'w' under the
    // tap instead of 'z'.
    list->setItems(items);
    tap({150, 110});
    EXPECT_EQ(heard, "z.");
}

} // namespace
