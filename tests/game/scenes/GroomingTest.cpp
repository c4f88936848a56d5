#include "scenes/Petvelmira.h"

#include "audio/Audio.h"
#include "controls/ClickMoveSprite.h"
#include "framework/Coins.h"
#include "framework/UserManager.h"
#include "scenes/BubbleLayer.h"
#include "scenes/Home.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace support;
using namespace velmira;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 kRestPoint{780, 220};

class GroomingTest : public GameTest {
protected:
    void enterWith(const char* pet) {
        launch();
        UserManager::getInstance()->setSelPetName(pet);
        scene = open<Petvelmira>(SceneId::Grooming);
        runSeconds(1.5f);
    }

    /// Moves the finger to and fro over a band of the pet.
    static void rub(float fromY, float toY) {
        for (float y = fromY; y <= toY; y += 35) {
            touchMove({250, y});
            touchMove({690, y + 17});
        }
    }

    void useTool() {
        touchDown(kRestPoint);
        rub(130, 600);
        touchUp();
        runSeconds(1.2f);
    }

    Sprite& tool() const { return *scene->getSelTool(); }

    Petvelmira* scene = nullptr;
};

TEST_F(GroomingTest, AToolLetGoEarlySlidesBackAndKeepsItsProgress) {
    enterWith("petA");
    touchDown(kRestPoint);
    rub(130, 330);
    touchUp();
    runSeconds(0.6f);
    EXPECT_EQ(tool().tag(), 1);
    EXPECT_POINT(tool().position(), kRestPoint);
    EXPECT_EQ(coins::count(), 0);

    touchDown(kRestPoint);
    touchMove({780, 350});
    rub(350, 600);
    touchUp();
    runSeconds(1.2f);
    EXPECT_EQ(coins::count(), 1);
    EXPECT_EQ(tool().tag(), 2);
    EXPECT_EQ(timesPlayed("shampoo_pick.mp3"), 1);
    EXPECT_EQ(timesPlayed("shampoo_use.mp3"), 2);
}

TEST_F(GroomingTest, AToolGrabbedWhileItSlidesInStartsAfreshAfterTheSlide) {
    enterWith("petA");
    touchDown(kRestPoint);
    rub(130, 600);
    touchUp();
    runSeconds(0.95f);
    ASSERT_EQ(tool().tag(), 2);
    ASSERT_GT(tool().position().x, kRestPoint.x + 20);

    touchDown(tool().position());
    touchMove({480, 300});
    EXPECT_LT(tool().position().distanceTo({480, 300}), 12);
    EXPECT_THAT(Audio::get().loopingEffects(), ElementsAre("shower_head_use.mp3"));
    touchUp();
    runSeconds(2);
    EXPECT_EQ(coins::count(), 1) << "the shampoo's cells must not count for the shower";
    EXPECT_EQ(tool().tag(), 2);
}

TEST_F(GroomingTest, LeavingInMidDragStopsTheToolsSound) {
    enterWith("petC");
    touchDown(kRestPoint);
    touchMove({480, 300});
    EXPECT_THAT(Audio::get().loopingEffects(), ElementsAre("scissors_use.mp3"));
    pressBack();
    finishTransition();
    EXPECT_TRUE(running<Home>());
    EXPECT_THAT(Audio::get().loopingEffects(), IsEmpty());
}

TEST_F(GroomingTest, FoamRisesOnlyOnThePetAndTheShowerTakesAllOfIt) {
    enterWith("petA");
    const auto bubbles = [this] {
        for (Node* child : scene->children())
            if (dynamic_cast<BubbleLayer*>(child))
                return child->children().size();
        return std::size_t{0};
    };
    touchDown(kRestPoint);
    touchMove({780, 600});
    EXPECT_EQ(bubbles(), 0u);
    touchMove({480, 600});
    touchMove({480, 300});
    const std::size_t afterOnePass = bubbles();
    touchMove({480, 500});
    EXPECT_GT(afterOnePass, 8u);
    EXPECT_EQ(bubbles(), afterOnePass) << "bubbles keep their distance";
    rub(130, 600);
    touchUp();
    runSeconds(1.2f);

    useTool();
    EXPECT_EQ(bubbles(), 0u);
}

TEST_F(GroomingTest, AnEmptyToolTableLeavesTheWayHomeOpen) {
    launch();
    sqlUpdate("delete from petAspatool");
    scene = open<Petvelmira>(SceneId::Grooming);
    runSeconds(2);
    EXPECT_FALSE(scene->getSelTool());
    pressBack();
    finishTransition();
    EXPECT_TRUE(running<Home>());
}

} // namespace
