/*
 * Plays firework shows of twelve rounds and checks their timing, the hearts earned and the single
 * reward at the end. A show goes on by elapsed time and by taps on rockets, and the number of
 * bursts decides the hearts. Most tests step it frame by frame through playUntil, which by default
 * bursts each rocket as it reaches the upper sky; others open the menu, restart, or send the game
 * to the background. The fixture's pointer is set by start and must be fetched anew when another
 * scene takes over.
 */
#include "scenes/Firework.h"

#include "Driver.h"
#include "animation/SkeletonNode.h"
#include "framework/Coins.h"
#include "framework/DataManager.h"
#include "framework/Tags.h"
#include "popups/OkRewardLayer.h"
#include "scene/ParticleSystem.h"
#include "scenes/FireworkPauseMenu.h"
#include "support/GameTest.h"
#include "ui/Slider.h"

namespace velmira {
namespace {

using namespace support;

constexpr int kFirstRocket = Firework::kRocketTags + 1;
// Upper limit for one wait, so that a condition that never comes true ends in a failed check
// instead of an endless loop.
constexpr float kWholeShowSeconds = 130;

class FireworkTest : public GameTest {
protected:
    void SetUp() override {
        launch();
        setCoins(0);
    }

    void start() { show_ = open<Firework>(SceneId::Firework); }

    template <class T>
    std::vector<T*> all() const {
        // Looks at direct children only and builds a new list per call, so the result is current
        // for that moment.
        std::vector<T*> found;
        for (Node* child : show_->children())
            if (auto* kind = dynamic_cast<T*>(child))
                found.push_back(kind);
        return found;
    }

    void tapRocketsInTheSky() {
        // Goes by tag and not through the list of children, because a tap can remove rockets while
        // the loop runs. Rockets below y = 360 are left to rise further.
        for (int tag = kFirstRocket; tag < Firework::kPetTags; ++tag)
            if (const Node* rocket = show_->childByTag(tag);
                rocket && Rect{0, 360, 960, 160}.contains(rocket->position()))
                tap(rocket->position());
    }

    /// Plays until the condition holds, and returns how long that took.
    float playUntil(const std::function<bool()>& done, bool tapping = true) {
        int frames = 0;
        // The condition is asked before each frame, so one that already holds costs no time and
        // returns 0. At the limit the loop simply ends, and the caller's next check has to notice.
        for (; !done() && frames * kFrameSeconds < kWholeShowSeconds; ++frames) {
            if (tapping)
                tapRocketsInTheSky();
            runFrames(1);
        }
        return frames * kFrameSeconds;
    }

    float playToRound(int round, bool tapping = true) {
        return playUntil([&] { return show_->currentRound() == round; }, tapping);
    }

    /// Plays well past the reward, so that a second one would have come.
    void expectOneRewardOf(int hearts, bool tapping = true) {
        playUntil([this] { return !all<OkRewardLayer>().empty(); }, tapping);
        runSeconds(25);
        ASSERT_EQ(all<OkRewardLayer>().size(), 1u);
        EXPECT_EQ(all<OkRewardLayer>()[0]->getHearNum(), hearts);
        EXPECT_EQ(coins::count(), hearts);
        // The show may not leave its touch blocker behind.
        EXPECT_FALSE(show_->childByTag(tag::kTouchBlocker));
    }

    static void hideAndShowTheGame() {
        // No frame runs between the two calls, so the show sees only the interruption and no lost
        // time.
        driver::pause();
        driver::resume();
    }

    Firework* show_ = nullptr;
};

TEST(FireworkHearts, GrowWithTheBursts) {
    // Each pair stands on either side of a step: hearts are added at 3, 19 and 35 bursts.
    for (const auto& [bursts, hearts] : {std::pair{2, 0}, {3, 1}, {18, 1}, {19, 2}, {34, 2}, {35, 3}})
        EXPECT_EQ(Firework::heartsFor(bursts), hearts) << bursts;
}

TEST_F(FireworkTest, AShowThatIsOnlyWatchedEarnsNoHeart) {
    start();
    // The first round does not end by time: after 30 seconds its rocket still waits for a tap.
    runSeconds(30);
    EXPECT_EQ(show_->currentRound(), 1);
    EXPECT_POINT(findTag(kFirstRocket)->position(), 480, 380);

    tapTag(kFirstRocket);
    EXPECT_EQ(show_->childByTag<SkeletonNode>(Firework::kPetTags)->currentAnimation(), "aniLoop");
    EXPECT_EQ(show_->childByTag<SkeletonNode>(Firework::kPetTags + 3)->currentAnimation(), "aniDanceloop");
    EXPECT_NEAR(playToRound(2, false), 9, 0.1f);
    // Rounds 2 to 11 last 8 seconds each, ten rounds in all.
    EXPECT_NEAR(playToRound(12, false), 80, 0.2f);
    runSeconds(3.1f);
    EXPECT_FALSE(findTag(kFirstRocket)) << "the last rocket bursts by itself";
    expectOneRewardOf(0, false);
    EXPECT_EQ(all<Slider>()[0]->percent(), 97);
}

TEST_F(FireworkTest, BurstingEveryRocketEarnsThreeHeartsAndLeavesNoSparksBehind) {
    start();
    expectOneRewardOf(3);
    const int praised = timesPlayed("Wow.mp3") + timesPlayed("Nice.mp3") + timesPlayed("Bravo.mp3") +
                        timesPlayed("Amazing.mp3");
    // One word of praise for each rocket in the table. Which of the four is heard does not matter,
    // so their counts are added.
    EXPECT_EQ(praised, sqlNumber("select count(*) from firework"));
    EXPECT_TRUE(all<ParticleSystem>().empty());
}

TEST_F(FireworkTest, OnlyRoundElevenHasTheGrandBurstAndAMissingRowIsHarmless) {
    sqlUpdate("delete from fireworkpsq where id < 15");
    start();
    // With rows 1 to 14 gone, earlier rockets burst without sparks. The first particle system to
    // appear therefore belongs to the round that uses a later row.
    playUntil([this] { return !all<ParticleSystem>().empty(); });
    EXPECT_EQ(show_->currentRound(), 11);
}

TEST_F(FireworkTest, EveryBurstLoads) {
    const auto bursts =
        DataManager::getInstance()->queryFireworkPSQ("select * from fireworkpsq where id between 1 and 15");
    EXPECT_EQ(bursts.size(), 15u);
    for (const FireworkPSQ* burst : bursts)
        for (const std::string& file : {burst->getPsq1(), burst->getPsq2(), burst->getPsq3()})
            EXPECT_FALSE(ParticleSystem::create("particle/" + file)->isEmpty()) << file;
}

TEST_F(FireworkTest, TheMenuHoldsTheShowAndLetsItGoOn) {
    start();
    playToRound(2);
    tapTag(FireworkPauseMenu::kPauseTag);
    runSeconds(0.5f);
    const Vec2 held = findTag(kFirstRocket)->position();
    // Far longer than a round of 8 seconds, so a show that ran on behind the menu would have left
    // round 2.
    runSeconds(20);
    tap(held);
    ASSERT_TRUE(findTag(kFirstRocket));
    EXPECT_EQ(findTag(kFirstRocket)->position(), held);
    EXPECT_EQ(show_->currentRound(), 2);
    EXPECT_EQ(all<Slider>()[0]->percent(), 0);

    tapTag(FireworkPauseMenu::kPauseTag);
    tapTag(FireworkPauseMenu::kPauseTag);
    runSeconds(1);
    EXPECT_TRUE(findTag(FireworkPauseMenu::kMapTag)) << "a double tap leaves the menu open";

    tapTag(FireworkPauseMenu::kPauseTag);
    // The menu came up just as round 2 began, so nearly all of its 8 seconds must be left. Time
    // spent in the menu does not count.
    EXPECT_NEAR(playToRound(3, false), 8, 0.2f);
    EXPECT_FALSE(findTag(FireworkPauseMenu::kMapTag));
}

TEST_F(FireworkTest, RestartBeginsANewShowAtOnce) {
    start();
    playToRound(3);
    tapTag(FireworkPauseMenu::kPauseTag);
    runSeconds(0.5f);
    tapTag(FireworkPauseMenu::kRestartTag);
    runFrames(1);
    // Asks for the running scene, because show_ still points to the one before the restart.
    ASSERT_TRUE(running<Firework>());
    EXPECT_EQ(running<Firework>()->currentRound(), 1);
}

TEST_F(FireworkTest, ComingBackInTheFirstRoundClosesTheMenuAndLetsTheRocketRise) {
    start();
    tapTag(FireworkPauseMenu::kPauseTag);
    runSeconds(0.5f);
    hideAndShowTheGame();
    runSeconds(5);
    EXPECT_FALSE(findTag(FireworkPauseMenu::kMapTag));
    EXPECT_POINT(findTag(kFirstRocket)->position(), 480, 380);
}

TEST_F(FireworkTest, OneTapOnTwoFirstRocketsStartsOneInterlude) {
    // Gives the first round a second rocket that starts along with the first.
    sqlUpdate("insert into firework (id, no, sec) values (99, 1, 0)");
    start();
    runSeconds(3.5f);
    // Laid on top of each other, both rockets are hit by the same tap.
    findTag(kFirstRocket + 1)->setPosition(findTag(kFirstRocket)->position());
    tapTag(kFirstRocket);
    ASSERT_FALSE(findTag(kFirstRocket) || findTag(kFirstRocket + 1));
    runSeconds(10);
    // The interlude takes 9 seconds, so after 10 the show is early in round 2. A second interlude
    // could have moved it on twice.
    EXPECT_EQ(show_->currentRound(), 2);
}

TEST_F(FireworkTest, AnInterruptedRoundIsClearedAndPlayedAgain) {
    start();
    playToRound(5);
    runSeconds(2);
    hideAndShowTheGame();
    EXPECT_FALSE(findTag(kFirstRocket));
    // The cleared round waits about 6 seconds before its first rocket is back.
    EXPECT_NEAR(playUntil([] { return findTag(kFirstRocket); }, false), 1 + 5, 0.2f);
    EXPECT_EQ(show_->currentRound(), 5);
    // Measured from the returning rocket, the round lasts its full 8 seconds again, so nothing of
    // the interrupted play is counted.
    EXPECT_NEAR(playToRound(6, false), 8, 0.1f);
}

TEST_F(FireworkTest, GoingToTheBackgroundAtAnyMomentStillEndsInOneReward) {
    // Each case names a round, the seconds to spend in it, and whether the first rocket is tapped
    // before those seconds run. A time of 7.9 in round 11 stops 0.1 seconds short of the change to
    // round 12.
    const struct {
        const char* moment;
        int round;
        float secondsIn;
        bool tapsFirstRocket = false;
    } cases[] = {
        {"the first rocket rises", 1, 1},
        {"the interlude", 1, 5, true},
        {"a middle round", 6, 2},
        {"just before the last round", 11, 7.9f},
        {"the last rocket rises", 12, 1},
        {"the greeting", 12, 4},
        {"the reward", 12, 7},
    };
    for (const auto& each : cases) {
        for (const int times : {1, 2}) {
            SCOPED_TRACE(testing::Message() << each.moment << ", times: " << times);
            // Every pass plays a whole show, and the reward check compares the purse with exactly
            // 3.
            setCoins(0);
            start();
            playToRound(each.round);
            if (each.tapsFirstRocket)
                tapTag(kFirstRocket);
            runSeconds(each.secondsIn);
            // The second interruption comes 3 seconds after the first, while a round cleared by it
            // would still be waiting for its rockets.
            for (int time = 0; time < times; ++time) {
                hideAndShowTheGame();
                runSeconds(3);
            }
            expectOneRewardOf(3);
        }
    }
}

TEST_F(FireworkTest, GoingToTheBackgroundWhileItLoadsChangesNothing) {
    // Opens the show without the fixture's start, so that the interruption falls into the loading.
    // The pointer can be set only after the transition.
    ControlManager::getInstance()->goFirework();
    runSeconds(1);
    hideAndShowTheGame();
    finishTransition();
    show_ = running<Firework>();
    // Still round 1, because the first rocket waits for its tap here too.
    runSeconds(20);
    EXPECT_EQ(show_->currentRound(), 1);
    expectOneRewardOf(3);
}

} // namespace
} // namespace velmira
