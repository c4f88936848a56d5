/*
 * Checks the native side of the Java bridges against a fake host in a real VM. Two tables drive
 * most tests: commands with the call the host should record, and questions with an answer and a
 * fallback. The same tables run without a host, with a complete one, with one that throws and with
 * one that lacks methods. After set-up, a test scripts the answers, calls the services, then takes
 * the recorded calls. The number of references still held shows whether a bridge leaks.
 */
#include "3rdparty_depends/Analytics.h"
#include "3rdparty_depends/EventMotionCotrol.h"
#include "3rdparty_depends/MoreGameUrl.h"
#include "3rdparty_depends/PrivacyPolicy.h"
#include "3rdparty_depends/RuntimePermissionManager.h"
#include "3rdparty_depends/ZintInternalLibManager.h"
#include "3rdparty_depends/ZintMoreGameManager.h"
#include "3rdparty_depends/crossplatform/android/analytics/AnalyticsJNI.h"
#include "3rdparty_depends/crossplatform/android/internallibrary/NewBlastJNI.h"
#include "3rdparty_depends/crossplatform/android/internallibrary/SystemFunctionJNI.h"
#include "3rdparty_depends/crossplatform/android/moregames/MoreGamesJNI.h"
#include "3rdparty_depends/jni/JNIHelper.h"
#include "host/FakeHost.h"
#include "support/Support.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <thread>

using namespace velmira;
using namespace testing;

namespace {

// At file scope so that the lambdas in the tables can use them without a capture, which a plain
// function pointer does not allow.
ZintInternalLibManager& services = *ZintInternalLibManager::getInstance();
Analytics& analytics = *Analytics::getInstance();
ZintMoreGameManager& moreGames = *ZintMoreGameManager::getInstance();

// Listed with b first, while the expected calls show a first; the é checks that text beyond ASCII
// survives the crossing.
const java::TextMap kParameters{{"b", "2"}, {"a", "é"}};

/// Every command there is, with the call that the host should see.
const std::pair<void (*)(), const char*> kCommands[] = {
    {[] { services.popAlertDialog("Grüße 猫 🐱"); }, "popAlertDialog[Grüße 猫 🐱]"},
    {[] { services.makeToast("not \xff UTF-8"); }, "makeToast[not \uFFFD UTF-8]"},
    {[] { services.refreshDCIM("/a.jpg"); }, "refreshDCIM[/a.jpg]"},
    {[] { services.rateUs(); }, "rateUs[]"},
    {[] { services.sendEmail("a", "b"); }, "sendMailByIntent[a, b]"},
    {[] { services.sendEmailAndFilePic("a", "b", "c"); }, "sendEmailAndFilePic[a, b, c]"},
    {[] { services.endSession(); }, "endSession[]"},
    {[] { services.doNewsBlast(); }, "doNewsBlast_always[]"},
    {[] { services.showMoreGames(); }, "show[1, {}]"},
    {[] { analytics.sendScreenEvent("map"); }, "sendScreenEvent[map]"},
    {[] { analytics.sendEvent("a", "b"); }, "sendEvent[a, b]"},
    {[] { analytics.sendEvent("a", kParameters); }, "sendEvent[a, {a=é, b=2}]"},
    {[] { analytics.sendEvent("a", "b", "c", -5'000'000'000); }, "sendEvent[a, b, c, -5000000000]"},
    {[] { analytics.setDebugMode(true); }, "setDebugMode[true]"},
    {[] { analytics.endSession(); }, "endSession[]"},
    {[] { moreGames.show(MoreGameAnimationType::FromButton, &kParameters); }, "show[2, {a=é, b=2}]"},
    {[] { moreGames.refresh(); }, "init[]"},
    {[] { MoreGamesJNI::getInstance()->refresh(); }, "refreshIcons[]"},
    {[] {
         RuntimePermissionManager::getInstance()->requestRuntimePermissions(
             1, RuntimePermissionManager::kWriteAlbum);
     },
     "requestRuntimePermissions[1, 8388608]"},
};

/// Every question there is: the host's method, an answer for it, and the fallback, both as texts.
struct Question {
    // Gives the result as text, so that answers of different types fit one table and can be
    // compared with what the host was told.
    std::string (*ask)();
    const char* method;
    const char* answer;
    const char* fallback;
};

// Each answer differs from its fallback, so a bridge that never asks the host cannot pass for one
// that does. The empty entry in "/1,,/3" has to survive as an entry of the list.
const Question kQuestions[] = {
    {[] { return PrintToString(services.checkNetworkAvailable()); }, "checkNetworkAvailable", "false",
     "true"},
    {[] { return PrintToString(services.isTablet()); }, "isTablet", "false", "true"},
    {[] { return PrintToString(services.hasRated()); }, "isRate", "false", "true"},
    {[] { return PrintToString(services.densityScale()); }, "densityScale", "2.5", "0"},
    {[] { return PrintToString(services.listAssetFiles("sd")); }, "listAssetFiles", "12", "0"},
    {[] { return services.getSDCardPath(); }, "getSdCardPath", "/Bilder für 🐱", ""},
    {[] { return PrintToString(analytics.getDebugMode()); }, "getDebugMode", "true", "false"},
    {[] { return moreGames.getButtonImagePath(); }, "getButtonImagePath", "/large", ""},
    {[] { return moreGames.getSmallButtonImagePath(); }, "getSmallButtonImagePath", "/small", ""},
    {[] { return moreGames.getDefaultAppIconPath(); }, "getDefaultAppIconPath", "/default", ""},
    {[] { return moreGames.getFirstAppIconPath(); }, "getFirstAppIconPath", "/first", ""},
    {[] { return fmt::to_string(fmt::join(moreGames.getIconsPath(), ",")); }, "getIconsPath", "/1,,/3", ""},
    {MoreGameUrl::getMoreGameUrl, "getMoreGameUrl", "https://example.org/feed", ""},
};

// Serves the tests in which the host is absent, throws or lacks methods; in all three a question
// must still return its fallback.
void expectFallbacks() {
    for (const Question& question : kQuestions)
        EXPECT_EQ(question.ask(), question.fallback) << question.method;
}

// No fake host is made here, so the commands have nothing to call; they must return normally and
// leave a line in the log. The list below is a sample, and further lines are allowed.
TEST(BridgeWithoutHostTest, EverythingFallsBackAndSaysSo) {
    const support::LogCapture log;
    for (const auto& [command, call] : kCommands)
        command();
    expectFallbacks();
    EventMotionCotrol::setMultTouch(false);

    EXPECT_THAT(
        log.lines(log::Level::Debug),
        IsSupersetOf({"SystemFunctionJNI::popAlertDialog() failed!",
                      "SystemFunctionJNI::isTabletAvailable() failed!", "SystemFunctionJNI::rateUs() failed!",
                      "NewBlastJNI::doNewsBlast() failed!", "MoreGamesJNI::show() failed!",
                      "get getFirstAppIconPath Failed!",
                      "RuntimePermissionJNI::requestRuntimePermissions() failed!", "not fount======"}));
}

class BridgeTest : public Test {
protected:
    // Runs while the host still exists. An exception left pending would spoil the JNI calls that
    // follow, so the bridges have to clear what they meet.
    void TearDown() override { EXPECT_FALSE(host_.env()->ExceptionCheck()); }

    // Declared before the host, so it is already capturing while the host is built and still there
    // while it is torn down.
    support::LogCapture log_;
    FakeHost host_;
};

TEST_F(BridgeTest, EveryCallArrivesWithItsArgumentsAndLeavesNoReferenceBehind) {
    host_.setUpAll();
    // One object for each of the five bridges that setUpAll() sets up; this is the level the count
    // must return to.
    const int serviceObjects = host_.countHeld();
    ASSERT_EQ(serviceObjects, 5);

    // Repeated so that a reference leaked by any call piles up and shows in the final count.
    for (int round = 0; round < 50; ++round) {
        for (const Question& question : kQuestions) {
            host_.answer(question.method, question.answer);
            ASSERT_EQ(question.ask(), question.answer);
            // Taking the calls also empties the record, so this proves that the question led to
            // exactly one call.
            ASSERT_THAT(host_.takeCalls(), ElementsAre(StartsWith(question.method)));
        }
        for (const auto& [command, call] : kCommands) {
            command();
            ASSERT_THAT(host_.takeCalls(), ElementsAre(call));
        }
    }
    EXPECT_EQ(host_.countHeld(), serviceObjects);
}

// With no answer scripted, the host gives null for these methods, which arrives as an empty text
// or an empty list.
TEST_F(BridgeTest, NullIsEmptyAndEndsAList) {
    host_.setUpAll();
    EXPECT_EQ(services.getSDCardPath(), "");
    EXPECT_EQ(moreGames.getButtonImagePath(), "");
    EXPECT_THAT(moreGames.getIconsPath(), IsEmpty());
    EXPECT_THAT(log_.lines(), Contains("Method getButtonImagePath return NULL!"));

    // A null inside a list ends it, so /3 is lost, whereas an empty entry is kept.
    host_.answer("getIconsPath", "/1,null,/3");
    EXPECT_THAT(moreGames.getIconsPath(), ElementsAre("/1"));
}

// Each question must log its exception once and fall back. The count at the end shows that the
// failing path, too, releases its references.
TEST_F(BridgeTest, AnExceptionIsLoggedAndGivesTheFallback) {
    host_.setUpAll();
    for (const Question& question : kQuestions)
        host_.answer(question.method, "throw");
    expectFallbacks();

    EXPECT_THAT(log_.lines(),
                Contains(HasSubstr("IllegalStateException: as told")).Times(std::size(kQuestions)));
    EXPECT_EQ(host_.countHeld(), 5);
}

// Set-up looks the methods up in order and stops at the first one missing. Methods found before
// that point keep working, and the later ones act as if there were no host.
TEST_F(BridgeTest, AMissingMethodEndsTheSetUpButKeepsWhatCameBeforeIt) {
    host_.setUpAll(FakeHost::kPartial);
    // The host could answer this, but the bridge stopped before it looked the method up, so the
    // question must still give its fallback.
    host_.answer("getSdCardPath", "/looked/up/after/the/missing/one");
    for (const auto& [command, call] : kCommands)
        command();
    // Two calls come from the system functions and three from the analytics; the other commands do
    // not reach the host.
    EXPECT_THAT(host_.takeCalls(),
                ElementsAre(StartsWith("popAlertDialog"), StartsWith("makeToast"), "sendScreenEvent[map]",
                            "sendEvent[a, b]", StartsWith("sendEvent[a, {")));
    expectFallbacks();
    EventMotionCotrol::setMultTouch(false);
    PrivacyPolicy::open();

    // An object with none of the methods makes the set-up fail at once. Even popAlertDialog, which
    // worked a moment ago, is gone afterwards, as the last log line expected shows.
    EXPECT_FALSE(host_.setUp<SystemFunctionJNI>("java/lang/Object"));
    services.popAlertDialog("");
    EXPECT_THAT(
        log_.lines(log::Level::Debug),
        IsSupersetOf({"get MethodRefreshDCIM id Failed!", "JNI get Java method setDubugMode Failed!",
                      "get MethodRequestPermissons id Failed!", "SystemFunctionJNI::refreshDCIM() failed!",
                      "pop error!MethodPopAlertDialog is null", "not fount======"}));
}

// Setting up a bridge is not enough by itself: until the analytics are set up as well, its calls
// do not reach the host.
TEST_F(BridgeTest, ABridgeWorksFromTheAnalyticsSetUpUntilItsTearDown) {
    ASSERT_TRUE(host_.setUp<SystemFunctionJNI>());
    ASSERT_TRUE(host_.setUp<NewBlastJNI>());
    const auto callBoth = [this] {
        // From a thread that the VM has never seen.
        std::thread([] {
            services.rateUs();
            services.doNewsBlast();
            // A thread attached to the VM has to detach before it ends.
            if (JavaVM* vm = JNIHelper::stJavaVM)
                vm->DetachCurrentThread();
        }).join();
        return host_.takeCalls().size();
    };
    // Both bridges have their objects by now, but the analytics are not set up yet.
    EXPECT_EQ(callBoth(), 0u);

    ASSERT_TRUE(host_.setUp<AnalyticsJNI>());
    EXPECT_EQ(callBoth(), 2u);

    SystemFunctionJNI::destroy();
    NewBlastJNI::destroy();
    EXPECT_EQ(callBoth(), 0u);
    // Destroying the two bridges released their objects, which leaves the one of the analytics.
    EXPECT_EQ(host_.countHeld(), 1);
}

} // namespace
