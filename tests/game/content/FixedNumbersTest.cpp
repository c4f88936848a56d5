// What the scenes' fixed numbers ask of the shipped pictures and rows.
#include "framework/DataManager.h"
#include "graphics/Image.h"
#include "support/GameTest.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

using namespace engine;

namespace {

using FixedNumbersTest = support::GameTest;

TEST_F(FixedNumbersTest, BackgroundsAndStripsFillEveryScreenShape) {
    launch();
    int backgrounds = 0;
    const std::filesystem::path pictures = std::filesystem::path(support::contentDir()) / "sd";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(pictures)) {
        if (entry.path().extension() != ".jpg")
            continue;
        const std::string file = entry.path().lexically_relative(pictures);
        const Size expected{file == "gift/bg_1.jpg" ? 1836.0f : 1424.0f, 720};
        EXPECT_EQ(Image::load(file)->size(), expected) << file;
        ++backgrounds;
    }
    EXPECT_GT(backgrounds, 0);
    for (const char* strip : {"map/bg_2.png", "cake/bg2.png", "cake/bg3.png", "firework/bg_2.png"})
        EXPECT_EQ(Image::load(strip)->width(), 1424) << strip;
}

TEST_F(FixedNumbersTest, EveryCategoryStartsWithThreeFreeOptionsAndHasAPricedOne) {
    struct Chooser {
        const char* name;
        int categories;
        int options;
    };
    launch();
    for (const auto& [name, categories, options] : {Chooser{"make", 2, 5},
                                                    {"petA", 3, 10},
                                                    {"petB", 3, 10},
                                                    {"petC", 3, 10},
                                                    {"petD", 3, 10},
                                                    {"cake", 6, 6},
                                                    {"house", 6, 5}}) {
        const std::string sound = fmt::format(
            "select name from {0}opt join {0}tool using (name) group by name "
            "having count(*) = {1} and sum(state = 7 and coin > 0) > 0 and sum(state = 7 and coin <= 0) = 0 "
            "and min(iif(state = 7, num, 99)) > max(min(num), 1) + 2",
            name, options);
        EXPECT_EQ(sqlNumber("select count(*) from (" + sound + ")"), categories) << name;
    }
}

TEST_F(FixedNumbersTest, NoRoundHasMoreRocketsThanThePauseMenuHolds) {
    launch();
    EXPECT_EQ(sqlNumber("select count(*) from (select no from firework where no between 1 and 12 "
                        "group by no having count(*) <= 9)"),
              12);
}

TEST_F(FixedNumbersTest, EveryCellToRubTouchesThePetOnAWideAndOnATallScreen) {
    launch();
    for (const std::string pet : {"petA", "petB", "petC", "petD"}) {
        const RefPtr<Image> outline = Image::load(pet + "/shader.png");
        // The cells keep to the bottom of the screen, while a tall screen lifts the pet.
        for (const float lift : {0, 40}) {
            const Rect onScreen{Vec2{460, 374 + lift} - outline->size().centre(), outline->size()};
            const auto touchesPet = [&](int left, int bottom) {
                for (int i = 0; i < 50 * 50; ++i) {
                    const auto [column, row] = std::div(i, 50);
                    const Vec2 point{left + column + 0.5f, bottom + row + 0.5f};
                    if (onScreen.contains(point) && outline->colorAt(point - onScreen.origin).a > 50)
                        return true;
                }
                return false;
            };
            const auto areas = velmira::DataManager::getInstance()->queryBlock("select * from block" + pet);
            ASSERT_FALSE(areas.empty());
            for (const auto& area : areas)
                for (int y = area->getY(); y < area->getY() + area->getH(); y += 50)
                    for (int x = area->getX(); x < area->getX() + area->getW(); x += 50)
                        EXPECT_TRUE(touchesPet(x, y)) << pet << " " << x << "," << y << ", lifted " << lift;
        }
    }
}

} // namespace
