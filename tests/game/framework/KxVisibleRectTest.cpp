/*
 * Sets up the visible area for five frame shapes and compares its size, its offsets and its edge
 * anchoring with worked values.
 */
#include "framework/KxVisibleRect.h"
#include "support/Support.h"

#include <gtest/gtest.h>

namespace velmira {
namespace {

using namespace support;

TEST(KxVisibleRectTest, TheDesignAreaIsCentredInAFrameOfAnyShape) {
    struct Case {
        Size frame;
        Size real;
        Vec2 offset;
        Vec2 pxy;
        float hdScale;
    };
    // At 1920 by 1440 the frame fits 960 by 720, so the design's 640 units of height leave 80 over
    // and the offset is 40.
    const Case cases[] = {
        {{1136, 640}, {1136, 640}, {88, 0}, {88, 0}, 1},
        {{1920, 1440}, {960, 720}, {0, 40}, {0, 0}, 1},
        {{1920, 1280}, {960, 640}, {0, 0}, {0, 0}, 1},
        {{2560, 1600}, {1024, 640}, {32, 0}, {32, 0}, 0.5f},
        {{1200, 2000}, {960, 1600}, {0, 480}, {0, 0}, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.frame));
        KxVisibleRect::setupVisibleRect(c.frame, kDesignSize);
        EXPECT_EQ(KxVisibleRect::getRealDesignSize(), c.real);
        EXPECT_EQ(KxVisibleRect::getDesignOffset(), c.offset);
        EXPECT_EQ(KxVisibleRect::getPXY(), c.pxy);
        EXPECT_EQ(KxVisibleRect::getHdDesignScale(), c.hdScale);

        const Vec2 corner = c.real.pointAt({1, 1});
        EXPECT_EQ(KxVisibleRect::getPosition(kDesignCentre), c.real.centre());
        EXPECT_EQ(KxVisibleRect::getPosition({960, 640}, Edge::Top | Edge::Right), corner);
        EXPECT_EQ(KxVisibleRect::getRect({10, 20, 100, 50}, Edge::Bottom | Edge::Left),
                  Rect(10, 20, 100, 50));
        // Opposite edges do not cancel alike: Left with Right centres the point, while Top wins
        // over Bottom. At 960 by 720 the result is (480, 720).
        EXPECT_EQ(KxVisibleRect::getPosition({480, 640}, Edge::Top | Edge::Bottom | Edge::Left | Edge::Right),
                  c.real.pointAt({0.5f, 1}));
    }
}

} // namespace
} // namespace velmira
