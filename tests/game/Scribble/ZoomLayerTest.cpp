#include "Scribble/ZoomLayer.h"

#include "scene/Director.h"
#include "scene/Input.h"
#include "scene/Scene.h"
#include "support/Support.h"

#include <gtest/gtest.h>

using namespace velmira;
using namespace support;

namespace {

/// Two fingers on either side of `middle` go from one distance from it to another.
void pinch(Vec2 middle, float from, float to) {
    Input& input = Input::get();
    input.touch(TouchPhase::Began, 0, middle - Vec2{from, 0});
    input.touch(TouchPhase::Began, 1, middle + Vec2{from, 0});
    const Input::Contact moved[] = {{0, middle - Vec2{to, 0}}, {1, middle + Vec2{to, 0}}};
    input.touchesMoved(moved);
    for (const auto& contact : moved)
        input.touch(TouchPhase::Ended, contact.id, contact.location);
}

TEST(ZoomLayer, PinchesAboutTheFingersAndPansWithinItsLimits) {
    Scene* scene = runEmptyScene();
    Node* content = Node::create();
    content->setContentSize({400, 200});
    ZoomLayer* layer = ZoomLayer::create(content);
    layer->setPosition({200, 100});
    scene->addChild(layer);

    tap({50, 50});
    EXPECT_TRUE(layer->isTap());
    drag({50, 50}, {90, 20});
    EXPECT_FALSE(layer->isTap());
    EXPECT_EQ(content->boundingBox(), Rect(0, 0, 400, 200));

    pinch({100, 50}, 20, 40);
    EXPECT_EQ(content->boundingBox(), Rect(-100, -50, 800, 400));
    drag({50, 50}, {20, 50});
    EXPECT_POINT(content->boundingBox().origin, -130, -50);
    drag({50, 600}, {600, 0});
    EXPECT_POINT(content->boundingBox().origin, 0, -200);

    pinch({100, 50}, 10, 90);
    EXPECT_EQ(content->scale().x, 4);
    pinch({100, 50}, 0, 10);
    pinch({100, 50}, 90, 1);
    EXPECT_EQ(content->scale().x, 1);
    Director::get().shutDown();
}

} // namespace
