/*
 * Drives the whole game through launch, relaunch, pause and resume, and checks what is kept in
 * settings and the database. Launching prepares the storage and opens the home scene; later tests
 * change stored values first and then look at what survives. The pause tests add a listener that
 * notes when the game goes away and comes back.
 */
#include "Driver.h"
#include "audio/Audio.h"
#include "comm/Db/DatabaseHelper.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "core/Screen.h"
#include "core/Settings.h"
#include "framework/Common.h"
#include "framework/Keys.h"
#include "framework/Notifications.h"
#include "framework/Tags.h"
#include "scenes/Home.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include <sys/resource.h>

namespace velmira {
namespace {

using namespace support;

using GameApplicationTest = GameTest;

TEST_F(GameApplicationTest, TheFirstLaunchOpensHomeAtOnceWithSoundOn) {
    const std::int64_t start = wallclock::milliseconds();
    launch();
    EXPECT_TRUE(running<Home>());
    EXPECT_LT(wallclock::milliseconds() - start, 100);
    EXPECT_FLOAT_EQ(Audio::get().musicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(Audio::get().effectsVolume(), 1);
    EXPECT_EQ(Audio::get().music(), "Easy Happy Living.mp3");
    // These keys are spelled out instead of using the constants, so the stored names themselves
    // are checked.
    EXPECT_TRUE(Settings::get().getBool("kIs_FirstShowDaily"));
    EXPECT_EQ(Settings::get().getInt("kCurrDay"), 1);
    EXPECT_EQ(Files::get().searchPaths().front(), "sd/");
}

TEST_F(GameApplicationTest, ASecondLaunchKeepsProgressAndResetsTheHandOverKeys) {
    launch();
    // A changed row reveals a database that is copied afresh over the player's progress.
    sqlUpdate("update petmodel set necklace = 4 where name = 'petB'");
    Settings::get().setInt(key::kCurrDay, 5);
    const auto handOverKeys = {key::kMapScene, key::kPlayRework, key::kShowHandC, key::kDressEnter,
                               key::kSetHair};
    for (const auto name : handOverKeys)
        Settings::get().setBool(name, true);
    sound::setOn(false);
    // Raises the volume after sound was switched off, so the zero below must come from the saved
    // choice, not from a volume left over.
    Audio::get().setMusicVolume(1);

    relaunch();
    EXPECT_EQ(sqlNumber("select necklace from petmodel where name = 'petB'"), 4);
    EXPECT_EQ(Settings::get().getInt(key::kCurrDay), 5);
    EXPECT_EQ(Audio::get().musicVolume(), 0);
    EXPECT_EQ(Audio::get().effectsVolume(), 0);
    for (const auto name : handOverKeys)
        EXPECT_FALSE(Settings::get().getBool(name)) << name;
}

TEST_F(GameApplicationTest, ALargeFrameUsesTheSharpPictures) {
    launch(2000, 1000);
    // The height stays 640 and the width follows the 2:1 frame. The frame is 1000 / 640 = 1.56
    // times as large, but the density is a whole 2, matching the pictures.
    EXPECT_EQ(Screen::get().visibleSize(), (Size{1280, 640}));
    EXPECT_EQ(Screen::get().pixelDensity(), 2);
    EXPECT_EQ(Files::get().find("common/btn_ok.png")->pixelsPerPoint, 2);
}

TEST_F(GameApplicationTest, AMissingDatabaseStopsTheProgramAndIsNamed) {
    const TempDir emptyPackage;
    Files::get().setPackageRoot(emptyPackage.path());
    // The exit happens in a child process, so the test program itself goes on. The text is matched
    // against the error output.
    EXPECT_EXIT(driver::surfaceCreated({960, 640}), testing::ExitedWithCode(1), "velmira.db is missing");
}

TEST_F(GameApplicationTest, ACopyThatFailsHalfWayLeavesNothingAndIsMadeAgain) {
    DatabaseHelper* helper = DatabaseHelper::getInstance();
    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    // Files may grow to 5000 bytes only. The hard limit stays as it was, since an ordinary process
    // could not raise it again afterwards.
    const rlimit nearlyFull{5000, usual.rlim_max};
    // By default this signal kills the process. Ignored, it lets the write fail with an error that
    // the helper can report.
    std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &nearlyFull);
    const bool installed = helper->createDatabase("velmira.db");
    ::setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(installed);
    EXPECT_THAT(helper->failure(), testing::EndsWith("velmira.db: File too large"));
    // A partial file left here could pass for a finished database at the next start.
    EXPECT_TRUE(std::filesystem::is_empty(data_.path()));
    ASSERT_TRUE(helper->createDatabase("velmira.db"));
    // The folders in the name are dropped, so this path leads to the same copy, which must equal
    // the packaged file byte for byte.
    EXPECT_EQ(Files::get().read(helper->databasePath("any/folder/velmira.db")),
              Files::get().read("velmira.db"));
}

TEST_F(GameApplicationTest, StoringACounterLosesNoUnflushedValue) {
    launch();
    // Not flushed on purpose: the counters stored next must not make the settings reload and
    // forget it.
    Settings::get().setInt(key::kHairIndex, 3);
    Common::saveInitLoadGameTime();
    Common::addChallengeNum();
    EXPECT_EQ(Settings::get().getInt(key::kHairIndex), 3);
    EXPECT_EQ(Common::getTimeDistance(Common::getInitLoadGameTime()), 0);
    EXPECT_EQ(Common::getStatisticsChallengeNum(), 1);
}

TEST_F(GameApplicationTest, PausingAndClosingSaveWhatWasNotFlushed) {
    launch();
    int value = 0;
    for (const auto leave : {driver::shutDown, driver::pause}) {
        // A new value each round, so the second way of leaving cannot pass on what the first one
        // saved.
        Settings::get().setInt("unflushed", ++value);
        leave();
        // Empties the settings in memory; the value can then come only from storage.
        Settings::get() = {};
        EXPECT_EQ(Settings::get().getInt("unflushed"), value);
    }
}

// Launches the game and records the two notifications in order, as words in one string.
class PauseTest : public GameTest {
protected:
    void SetUp() override {
        launch();
        listener_->observe(notification::kDidEnterBackground, [this] { heard_ += "away "; });
        listener_->observe(notification::kDidEnterForeground, [this] { heard_ += "back "; });
    }

    // Belongs to no scene here, so changing scenes does not take its observers away.
    RefPtr<Node> listener_ = makeRef<Node>();
    std::string heard_;
};

TEST_F(PauseTest, TheGameComesBackUnderTheCurtainAndSaysSoASecondLater) {
    driver::pause();
    EXPECT_TRUE(Audio::get().isMusicPaused() && Audio::get().areEffectsPaused());
    driver::resume();
    // Sound returns at once, while the overlay and the "back" notification wait: both are still
    // pending after 0.9 s and done after 1.1 s.
    EXPECT_FALSE(Audio::get().isMusicPaused() || Audio::get().areEffectsPaused());
    runSeconds(0.9f);
    EXPECT_TRUE(findTag(tag::kResumeOverlay));
    EXPECT_EQ(heard_, "away ");
    runSeconds(0.2f);
    EXPECT_FALSE(findTag(tag::kResumeOverlay));
    EXPECT_EQ(heard_, "away back ");
}

TEST_F(PauseTest, ATransitionWaitsAndItsEndDoesNotLoseTheNews) {
    ControlManager::getInstance()->goHome();
    runSeconds(4.2f);
    driver::pause();
    // These ten seconds must not count. The transition has run 4.2 s and is still unfinished at
    // 4.4, then over by 4.6.
    runSeconds(10);
    driver::resume();
    runSeconds(0.2f);
    EXPECT_FALSE(running<Home>());
    runSeconds(0.2f);
    EXPECT_TRUE(running<Home>());
    runSeconds(0.7f);
    // 1.1 s after resuming, "back" has arrived although the scene changed in between.
    EXPECT_EQ(heard_, "away back ");
}

TEST_F(PauseTest, OptionsOpenForADayCloseOnAnyOtherLocalDate) {
    ::setenv("TZ", "EST5", 1);
    ::tzset();
    constexpr double kHour = 3600;
    constexpr double kDay = 24 * kHour;
    const auto morning = static_cast<double>(wallclock::seconds()); // 07:00 local time
    struct Case {
        const char* what;
        // `checked` is the stored time of the last check, `now` the clock when the game is paused
        // and resumed.
        double checked;
        double now;
        bool resets;
    };
    // Local time is five hours behind UTC, so 07:00 is 12:00 UTC. Sixteen hours later it is 23:00
    // locally but 04:00 the next day in UTC: no reset. Eight hours earlier it is 23:00 the evening
    // before but 04:00 the same day in UTC: reset. The last case is far outside any integer time.
    const Case cases[] = {
        {"the same local date, past midnight in UTC", morning, morning + 16 * kHour, false},
        {"last night, on the same date in UTC", morning - 8 * kHour, morning, true},
        {"the same day of another month", morning, morning + 31 * kDay, true},
        {"the same date after 2038", morning + 9000 * kDay, morning + 9000 * kDay + kHour, false},
        {"a damaged time", 1e300, morning, true},
    };
    int refreshes = 0;
    listener_->observe(notification::kRefreshItemBar, [&] { ++refreshes; });
    for (const Case& c : cases) {
        // A reset turns state 3 into 2 and leaves 4 and 7 alone. Joined in one number, 347 becomes
        // 247.
        sqlUpdate("delete from petBopt; insert into petBopt (id, state) values (1, 3), (2, 4), (3, 7)");
        Settings::get().setDouble(key::kPreTime, c.checked);
        wallclock::set(static_cast<std::int64_t>(c.now) * 1000);
        refreshes = 0;
        driver::pause();
        driver::resume();
        EXPECT_EQ(sqlNumber("select group_concat(state, '') from petBopt"), c.resets ? 247 : 347) << c.what;
        EXPECT_EQ(refreshes, c.resets ? 1 : 0) << c.what;
    }
}

} // namespace
} // namespace velmira
