/*
 * Follows a cake from the kitchen to the table. Options picked from the boxes dress the cake and
 * pay coins, confirming puts a snapshot of it into UserManager, and the eating scene shows that
 * snapshot and counts the bites. The tests tap as a player would and read the outcome from coins,
 * database, log, scene nodes and pixels. Some run on a screen 1422 wide, where things must stand
 * round x = 711 instead of 480.
 */
#include "Component/EatSprite.h"
#include "Component/MakeObj.h"
#include "animation/ArmatureNode.h"
#include "animation/SkeletonNode.h"
#include "framework/BlockLayer.h"
#include "framework/Coins.h"
#include "framework/UserManager.h"
#include "scene/ParticleSystem.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"
#include "scenes/AppMap.h"
#include "scenes/CakeEat.h"
#include "scenes/CakeLayer.h"
#include "scenes/Home.h"
#include "support/ChooserTest.h"
#include "support/Pictures.h"

namespace velmira {
namespace {

using namespace support;

// On the lower tier's side and on the upper tier's top, where the icing lies.
constexpr Vec2 kSpongePoint{480, 160};
constexpr Vec2 kIcingPoint{420, 405};
constexpr Vec2 kPlateRimPoint{480, 115};

class CakeTest : public ChooserTest {
protected:
    static long crumbsIn(const Node* scene) {
        return std::ranges::count_if(
            scene->children(), [](Node* child) { return dynamic_cast<ParticleSystem*>(child) != nullptr; });
    }
};

TEST_F(CakeTest, OnEveryVisitNextWaitsForAllThreeCategoriesWhichPayOnceEach) {
    launch();
    // Pretends that everything was chosen on an earlier visit; opening the kitchen has to reset
    // this.
    sqlUpdate("update caketool set issel = 1, selnum = 3");
    visit<CakeLayer>(SceneId::Cake);
    EXPECT_EQ(sqlNumber("select max(selnum) from caketool"), 1);

    useBox(3, 2);
    useBox(3, 1);
    useBox(1, 2);
    // Three uses but only two categories, as the second use of category 3 pays nothing.
    EXPECT_EQ(coins::count(), 2);
    openBox(2);
    tapOption(1);
    runSeconds(1);
    EXPECT_FALSE(isOnScreen(tag::kNext));

    // The button has come in and the blocker has gone, but the boxes count as moving until 2.1 s.
    tapBox(2);
    runSeconds(1.9f);
    ASSERT_TRUE(isOnScreen(tag::kNext));
    turnPage();
    EXPECT_TRUE(isOnScreen(IconBoxLayer::kButtonTag + 1));
    turnPage();
    EXPECT_FALSE(isOnScreen(IconBoxLayer::kButtonTag + 1));

    // The second page waits for its own three categories in the same way. The total of 6 is 2 from
    // before, 1 for category 2 and 3 from here.
    useBox(4, 1);
    useBox(6, 1);
    EXPECT_FALSE(isOnScreen(tag::kConfirm));
    useBox(5, 1);
    EXPECT_TRUE(isOnScreen(tag::kConfirm));
    EXPECT_EQ(coins::count(), 6);
}

TEST_F(CakeTest, ADatabaseThatCannotBeWrittenIsNamedOnceAndDoesNotHoldTheCakeUp) {
    launch();
    tolerateFailures();
    // SQLite refuses writes from here on. Set before the visit, it also meets what the kitchen
    // writes on opening.
    sqlUpdate("pragma query_only = on");
    visit<CakeLayer>(SceneId::Cake);
    for (int category = 1; category <= CakeLayer::kBoxesPerPage; ++category)
        useBox(category, 2);
    EXPECT_TRUE(isOnScreen(tag::kNext));
    const std::string message =
        "cannot save " + data_.path() + "velmira.db: attempt to write a readonly database";
    // Several choices fail to be saved, yet the log may name the problem only once.
    EXPECT_EQ(std::ranges::count(log_.lines(), message), 1);
}

TEST_F(CakeTest, TheBackKeyStaysAndTheMapButtonLeaves) {
    launch();
    visit<CakeLayer>(SceneId::Cake);
    pressBack();
    runSeconds(1);
    ASSERT_TRUE(running<CakeLayer>());
    tapTag(tag::kMap);
    finishTransition();
    EXPECT_TRUE(running<AppMap>());
}

TEST_F(CakeTest, ARowOfTheComposerShowsOnePictureAtATime) {
    launch();
    auto* cake = visit<CakeLayer>(SceneId::Cake)->childByTag<MakeObj>(CakeLayer::kCakeTag);
    EXPECT_EQ(cake->children().size(), 2u);
    // This call and the next aim at a row and a category the cake does not have, and must do no
    // harm.
    cake->hideObj(6, false);
    cake->changeSkin(99, 1);
    for (int category = 1; category <= CakeLayer::kBoxCount; ++category) {
        for (int number = 1; number <= 6; ++number)
            cake->changeSkin(category, number);
    }
    // Were older pictures kept, the number of children would grow with each change of skin.
    EXPECT_EQ(cake->children().size(), 6u);
    // Each category ended on number 6, so a sum of 2 shows that changeSkin does not store its
    // choice.
    EXPECT_EQ(sqlNumber("select sum(selnum) from cake"), 2);
}

TEST_F(CakeTest, TheDecoratedCakeIsServedUprightOnTheChosenPlate) {
    launch();
    CakeLayer* kitchen = visit<CakeLayer>(SceneId::Cake);
    useBox(1, 3);
    useBox(2, 2);
    useBox(3, 3);
    // Replaces the option just chosen from the same box, so the served cake must show the later
    // one.
    useBox(3, 2);
    // Taken before confirming, as the picture that the served cake is compared with.
    const auto decorated = screenshot();
    kitchen->confirmAction();
    EXPECT_TRUE(kitchen->childByTag(CakeLayer::kCakeTag)->childByTag(30)->isVisible());
    // The rim is transparent in the snapshot, so the plate is not part of it and the table has to
    // add its own.
    EXPECT_EQ(UserManager::getInstance()->getCakeTexture()->readImage()->colorAt(kPlateRimPoint).a, 0);

    finishTransition();
    ASSERT_TRUE(running<CakeEat>());
    tap({20, 20}); // Sends the hint hand away.
    const auto served = screenshot();
    const auto expectAlike = [&](Vec2 point, Vec2 from, Vec2 to) {
        const Color before = decorated->colorAt(point);
        // The table shows things at 65 percent of their size. The icing point lies (-60, 85) from
        // the cake's centre, which becomes (-39, 55.25) and gives (441, 355.25) on the table.
        const Color after = served->colorAt(to + (point - from) * 0.65f);
        EXPECT_LT(std::abs(before.r - after.r) + std::abs(before.g - after.g) + std::abs(before.b - after.b),
                  40)
            << testing::PrintToString(point);
    };
    expectAlike(kSpongePoint + Vec2{0, 12}, {480, 320}, {480, 300});
    expectAlike(kIcingPoint, {480, 320}, {480, 300});
    // The plate is drawn apart from the cake and so has its own pair of centres.
    expectAlike(kPlateRimPoint, {480, 186}, {480, 200});
}

TEST_F(CakeTest, OnAWideScreenTheFirstUseHeartAndTheHintHandAreInTheMiddle) {
    launch(1422, 640);
    CakeLayer* kitchen = visit<CakeLayer>(SceneId::Cake);
    openBox(1);
    tapOption(2);
    const Node* heart = kitchen->rubGrid()->children().back();
    // The position is relative to the parent, so it is converted before being compared with the
    // middle of the screen.
    EXPECT_NEAR(heart->parent()->toWorld(heart->position()).x, 711, 5);

    kitchen->confirmAction();
    finishTransition();
    const Node* cake = childOf<EatSprite>(*running<CakeEat>());
    EXPECT_POINT(childOf<ArmatureNode>(*cake)->position(), 711, 350);
    tap({20, 20});
    EXPECT_FALSE(childOf<ArmatureNode>(*cake));
}

TEST_F(CakeTest, OnAWideScreenEightTapsOnTheCakeFinishTheMeal) {
    launch(1422, 640);
    visit<CakeLayer>(SceneId::Cake)->confirmAction();
    finishTransition();
    CakeEat* table = running<CakeEat>();
    const Node* confirm = findTag(tag::kConfirm);
    // Kept to tell later that the button has moved in.
    const Vec2 hidden = confirm->position();

    for (const float y : {200, 280}) {
        for (const float x : {620, 680, 740, 800}) {
            // Asked before every tap, so it must be the eighth that pays and no earlier one.
            EXPECT_EQ(coins::count(), 0);
            tap({x, y});
        }
    }
    EXPECT_EQ(coins::count(), 1);
    EXPECT_EQ(timesPlayed("Sounds/eat2.mp3"), 8);
    EXPECT_EQ(crumbsIn(table), 8);

    runSeconds(2.05f);
    EXPECT_NE(confirm->position(), hidden);
    // The eight bursts of crumbs have to remove themselves when they are over.
    EXPECT_EQ(crumbsIn(table), 0);
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(table->childByTag<SkeletonNode>(CakeEat::kFirstPetTag + seat)->currentAnimation(),
                  "aniEat");
}

TEST_F(CakeTest, WhenNoSnapshotCanBeMadeTheTableHasNoCakeButTheMealCanBeFinished) {
    launch();
    // Leaves a good snapshot in UserManager, so the failure below also has to clear the old one.
    visit<CakeLayer>(SceneId::Cake)->confirmAction();
    finishTransition();
    CakeLayer* kitchen = visit<CakeLayer>(SceneId::Cake);
    // A width of 100,000 is too much for a render texture, which makes the snapshot fail.
    kitchen->setContentSize({100'000, 1});
    kitchen->confirmAction();
    EXPECT_FALSE(UserManager::getInstance()->getCakeTexture());

    finishTransition();
    for (const float y : {200, 280}) {
        for (const float x : {390, 450, 510, 570})
            tap({x, y});
    }
    runSeconds(1);
    // With no cake on the table the taps make no eating sound, yet the confirm button must come
    // in.
    EXPECT_EQ(timesPlayed("Sounds/eat2.mp3"), 0);
    EXPECT_TRUE(isOnScreen(tag::kConfirm));
    pressBack();
    finishTransition();
    EXPECT_TRUE(running<Home>());
}

} // namespace
} // namespace velmira
