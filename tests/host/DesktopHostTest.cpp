#include "3rdparty_depends/Analytics.h"
#include "3rdparty_depends/EventMotionCotrol.h"
#include "3rdparty_depends/MoreGameUrl.h"
#include "3rdparty_depends/PrivacyPolicy.h"
#include "3rdparty_depends/RuntimePermissionManager.h"
#include "3rdparty_depends/ZintInternalLibManager.h"
#include "3rdparty_depends/ZintMoreGameManager.h"
#include "Driver.h"
#include "core/Files.h"
#include "desktop/AlertBanner.h"
#include "desktop/Fingers.h"
#include "desktop/Folders.h"
#include "desktop/JavaHost.h"
#include "scene/Listener.h"
#include "scene/Scene.h"
#include "support/GameTest.h"
#include "support/Pictures.h"

#include <thread>

using namespace velmira;
using namespace support;
using namespace testing;

namespace {

class JavaHostTest : public Test, public desktop::JavaHost::Delegate {
protected:
    // Called by the tests rather than from SetUp(), because one of them has to write its settings
    // file into the data folder before the host starts.
    void start() {
        ::setenv("VELMIRA_CHECK_JNI", "1", 1);
        host_ = desktop::JavaHost::start({contentDir(), data_.path(), data_.path() + "Pictures"}, *this);
        ASSERT_TRUE(host_);
    }

    // The expected lists below depend on this order.
    void visitEveryAddress() {
        services_.doNewsBlast();
        services_.rateUs();
        moreGames_.show();
        PrivacyPolicy::open();
    }

    void alert(const std::string& message) override { asked_.push_back("alert " + message); }
    void openUrl(const std::string& address) override { asked_.push_back(address); }
    void setMultiTouch(bool enabled) override { asked_.push_back(fmt::format("multi-touch {}", enabled)); }
    bool grantsPermissions() override { return granting_; }

    ZintInternalLibManager& services_ = *ZintInternalLibManager::getInstance();
    ZintMoreGameManager& moreGames_ = *ZintMoreGameManager::getInstance();
    support::TempDir data_;
    LogCapture log_;
    std::vector<std::string> asked_;
    bool granting_ = true;
    // Declared last and so destroyed first, while the record, the log and the folder it works with
    // still exist.
    std::unique_ptr<desktop::JavaHost> host_;
};

// Without settings, the four visits lead to two alerts and a local page, and no web address is
// opened.
TEST_F(JavaHostTest, HasEveryMethodAndByDefaultSendsNothingOffTheMachine) {
    start();
    visitEveryAddress();
    EventMotionCotrol::setMultTouch(false);
    Analytics::getInstance()->sendEvent("a", "b", "c", 4);
    moreGames_.refresh();
    host_->settle();

    EXPECT_THAT(asked_,
                ElementsAre(StartsWith("alert"), StartsWith("alert"),
                            AllOf(StartsWith("file:"), EndsWith("/privacy.html")), "multi-touch false"));
    EXPECT_TRUE(Files::get().exists(contentDir() + "privacy.html"));
    EXPECT_EQ(MoreGameUrl::getMoreGameUrl(), "");
    EXPECT_EQ(moreGames_.getButtonImagePath(), "");
    // Still false although rateUs() was called above; in the next test, where an address for it is
    // set, the same question gives true.
    EXPECT_FALSE(services_.hasRated());
    EXPECT_TRUE(std::filesystem::equivalent(services_.getSDCardPath(), data_.path() + "Pictures"));
    EXPECT_THAT(log_.lines(log::Level::Debug), Contains("analytics: event a b c 4"));
    // Also shows that the bridges found their methods, since a missing one would have logged a
    // failure.
    EXPECT_THAT(log_.lines(), Each(Not(ContainsRegex("[Ff]ailed|threw"))));
}

TEST_F(JavaHostTest, UsesTheAddressesOfItsSettings) {
    data_.write("host.properties",
                "news=http://n\nrate=http://r\nmoreGames=http://m\nprivacy=http://p\nfeed=http://f/é\n");
    start();
    visitEveryAddress();
    // The & has to become %26, because a bare one would end the body and begin another field of
    // the address.
    services_.sendEmail("Hi there", "a&b");
    EXPECT_THAT(asked_, ElementsAre("http://n", "http://r", "http://m", "http://p",
                                    "mailto:?subject=Hi%20there&body=a%26b"));
    EXPECT_EQ(MoreGameUrl::getMoreGameUrl(), "http://f/é");
    EXPECT_TRUE(services_.hasRated());

    std::vector<std::string> pictures;
    // The paths are collected inside the callback, so an empty list means that it has not run yet.
    moreGames_.downloadImagesFinished = [&] {
        pictures = moreGames_.getIconsPath();
        pictures.push_back(moreGames_.getButtonImagePath());
        pictures.push_back(moreGames_.getSmallButtonImagePath());
    };
    moreGames_.refresh();
    host_->settle();
    // The downloads are done, but the engine hears of them with the next frame. Then there are
    // five paths: three icons and two button pictures.
    EXPECT_THAT(pictures, IsEmpty());
    runFrames(1);
    EXPECT_THAT(pictures,
                AllOf(SizeIs(5), Each(Truly([](const auto& path) { return Files::get().exists(path); }))));
}

TEST_F(JavaHostTest, PermissionAnswersReachTheEngineThreadWithTheNextFrame) {
    start();
    auto& permissions = *RuntimePermissionManager::getInstance();
    std::vector<std::pair<int, bool>> answers;
    // The thread's id is taken here, on the test's own thread, and compared when an answer
    // arrives.
    permissions.resultCallback = [&, engineThread = std::this_thread::get_id()](int code, bool granted) {
        EXPECT_EQ(std::this_thread::get_id(), engineThread);
        answers.emplace_back(code, granted);
        // Clears the callback while it is running, which must be harmless. The answer to 9 then
        // finds no listener, so 7 and 8 are the only ones recorded.
        if (!granted)
            permissions.resultCallback = nullptr;
    };
    for (const int code : {7, 8, 9}) {
        granting_ = code != 8;
        permissions.requestRuntimePermissions(code, RuntimePermissionManager::kWriteAlbum);
    }
    host_->settle();
    EXPECT_THAT(answers, IsEmpty());
    runFrames(1);
    EXPECT_THAT(answers, ElementsAre(Pair(7, true), Pair(8, false)));
}

// With multi-touch, both fingers are heard. Without it, finger 1002 comes down while 1001 is held
// and is dropped; its lift is dropped too, although 1001 has gone by then. This gives 1, 2 and
// then 1.
TEST(FingersTest, WithoutMultiTouchASecondFingerIsIgnoredUntilItLifts) {
    std::vector<float> heard;
    auto* listener = TouchListener::create();
    listener->onBegan = [](Touch&) { return true; };
    listener->onEnded = [&](Touch& touch) { heard.push_back(std::round(touch.location().x)); };
    // Holds a reference for the length of the test, beyond the scene's own.
    const RefPtr<TouchListener> kept = listener;
    runEmptyScene()->addListener(kept);

    desktop::Fingers fingers;
    for (const bool multiTouch : {true, false}) {
        fingers.setMultiTouch(multiTouch);
        fingers.handle(TouchPhase::Began, 1001, {1, 0});
        fingers.handle(TouchPhase::Began, 1002, {2, 0});
        fingers.handle(TouchPhase::Ended, 1001, {1, 0});
        fingers.handle(TouchPhase::Ended, 1002, {2, 0});
    }
    EXPECT_THAT(heard, ElementsAre(1, 2, 1));
}

// A relative XDG_CONFIG_HOME does not count, so the settings are looked for in .config under the
// home folder.
TEST(FoldersTest, PhotosGoToThePicturesFolderUnderItsLocalName) {
    const support::TempDir home;
    ::setenv("HOME", (home.path() + "me").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", "relative/and/so/ignored", 1);
    EXPECT_EQ(desktop::folders::pictures(), home.path() + "me/Pictures");

    // The music line comes first to check that the right entry is picked, and $HOME inside the
    // value has to be replaced.
    home.write("me/.config/user-dirs.dirs",
               "XDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n");
    EXPECT_EQ(desktop::folders::pictures(), home.path() + "me/Meine Bilder");
}

using AlertBannerTest = GameTest;

TEST_F(AlertBannerTest, StaysOverAChangeOfSceneAndThenGoes) {
    launch();
    // The empty scene is black at this point, so any other colour there is the banner.
    const auto isShowing = [this] { return screenshot()->colorAt({480, 570}) != kBlack; };
    desktop::showAlertBanner("replaced at once");
    desktop::showAlertBanner("Hello");
    // The scene changes while the banner is up. It must still show after 3 seconds and be gone
    // after 5.
    runEmptyScene();
    runSeconds(3);
    EXPECT_TRUE(isShowing());
    runSeconds(2);
    EXPECT_FALSE(isShowing());
}

} // namespace
