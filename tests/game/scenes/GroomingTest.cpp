/*
 * Rubs a pet with the grooming tools in turn and checks coins, sounds, foam and the pixels of the
 * pet. A tool is picked up at its rest point, must cover enough of the pet to be finished, and
 * then gives way to the next one, which slides in. The tests therefore follow one sequence of
 * touch, rub, release and wait, and some break it off on purpose. The tool's tag tells how far the
 * sequence has come.
 */
#include "scenes/Petvelmira.h"

#include "Driver.h"
#include "Layer/SpineModelLayer.h"
#include "animation/SkeletonNode.h"
#include "audio/Audio.h"
#include "controls/ClickMoveSprite.h"
#include "framework/Coins.h"
#include "framework/UserManager.h"
#include "graphics/Image.h"
#include "scene/ParticleSystem.h"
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
    // The pet is chosen before the scene opens, and the wait lets the first tool reach its rest
    // point.
    void enterWith(const char* pet) {
        launch();
        UserManager::getInstance()->setSelPetName(pet);
        scene = open<Petvelmira>(SceneId::Grooming);
        runSeconds(1.5f);
    }

    /// Moves the finger to and fro over a band of the pet.
    static void rub(float fromY, float toY) {
        // Needs a finger already down. From 130 to 600 the loop makes 14 bands, the last at 585,
        // each crossing the whole width of the pet.
        for (float y = fromY; y <= toY; y += 35) {
            touchMove({250, y});
            touchMove({690, y + 17});
        }
    }

    // One call finishes the current tool and waits until the next one lies at rest, so repeated
    // calls walk through the tools in order.
    void useTool() {
        touchDown(kRestPoint);
        rub(130, 600);
        touchUp();
        runSeconds(1.2f);
    }

    SkeletonNode& skeleton() const { return *childOf<SpineModelLayer>(*scene)->skeleton(); }

    /// The screen once coins and bubbles have settled.
    RefPtr<Image> look() {
        runSeconds(2);
        return screenshot();
    }

    /// The share of the pixels, in per cent, that differ plainly between two looks at the pet.
    static int change(const Image& before, const Image& after) {
        // The grid has 100 rows and 100 columns, so 10,000 samples divided by 100 give per cent.
        // The division rounds down: 99 changed samples still count as 0.
        int changed = 0;
        for (float y = 150; y < 550; y += 4) {
            for (float x = 380; x < 580; x += 2) {
                const Color a = before.colorAt({x, y});
                const Color b = after.colorAt({x, y});
                // Channel differences of 10, 10 and 10 add up to 30 and do not count, while 31
                // does.
                changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30 ? 1 : 0;
            }
        }
        return changed / 100;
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
    // The finger climbs beside the pet, so just the part above 350 is rubbed now. The tool can
    // finish only if the first drag's lower part was kept.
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
    // Short enough to catch the next tool still sliding. The two assertions end the test if that
    // timing ever changes, since a tool at rest would prove nothing.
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
    // The finger is still down here, so no release has stopped the looping sound.
    pressBack();
    finishTransition();
    EXPECT_TRUE(running<Home>());
    EXPECT_THAT(Audio::get().loopingEffects(), IsEmpty());
}

TEST_F(GroomingTest, FoamRisesOnlyOnThePetAndTheShowerTakesAllOfIt) {
    enterWith("petA");
    const auto bubbles = [this] { return childOf<BubbleLayer>(*scene)->children().size(); };
    touchDown(kRestPoint);
    // This stretch runs beside the pet and raises no foam. The later move from 300 back up to 500
    // retraces the first pass, where bubbles already lie, so their number must stay the same.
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

TEST_F(GroomingTest, EachToolLeavesItsMarkAndTheLastLeavesThePetAsItCame) {
    enterWith("petA");
    // With the animation frozen, two looks differ only by what the tools have done.
    skeleton().setTimeScale(0);
    const auto dry = look();
    useTool();
    useTool();
    const auto wet = look();
    EXPECT_GT(change(*dry, *wet), 20) << "the shower";
    useTool();
    // The towel must take away more than half of the shower's change: if that was 30 per cent,
    // less than 15 may remain.
    EXPECT_LT(change(*dry, *look()), change(*dry, *wet) / 2) << "the towel";
    useTool();
    EXPECT_GT(change(*dry, *look()), 5) << "the drier's tangles";
    useTool();
    EXPECT_EQ(change(*dry, *look()), 0) << "the comb";
    EXPECT_EQ(timesPlayed("comb_pick.mp3"), 1);
}

TEST_F(GroomingTest, TheSquirrelsScissorsSnipOnlyDuringADrag) {
    enterWith("petC");
    touchDown(kRestPoint);
    touchMove({700, 220});
    EXPECT_FALSE(tool().isVisible());
    ASSERT_TRUE(childOf<SkeletonNode>(*scene) && childOf<ParticleSystem>(*scene));
    EXPECT_POINT(childOf<SkeletonNode>(*scene)->position(), tool().position() + Vec2{80, -100});

    // The finger is never lifted, so the pause itself has to end the drag: the tool returns, and
    // the snipping figure, its particles and the sound go.
    driver::pause();
    driver::resume();
    runSeconds(1.5f);
    EXPECT_TRUE(tool().isVisible());
    EXPECT_POINT(tool().position(), kRestPoint);
    EXPECT_FALSE(childOf<SkeletonNode>(*scene) || childOf<ParticleSystem>(*scene));
    EXPECT_THAT(Audio::get().loopingEffects(), IsEmpty());
}

TEST_F(GroomingTest, AnEmptyToolTableLeavesTheWayHomeOpen) {
    launch();
    sqlUpdate("delete from petAspatool");
    scene = open<Petvelmira>(SceneId::Grooming);
    runSeconds(2);
    // The pointer is read directly because tool() dereferences it and here it is null.
    EXPECT_FALSE(scene->getSelTool());
    pressBack();
    finishTransition();
    EXPECT_TRUE(running<Home>());
}

} // namespace
