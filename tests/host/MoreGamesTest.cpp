/*
 * Checks how an icon is looked up in a feed, and follows two kinds of button from the host's
 * answers to the pixels on screen. The feed button is led from the answer to "getMoreGameUrl" to a
 * feed on the loopback server, and from there to the icon it names. Loading goes on while frames
 * run, so a test serves first, then starts the load, then waits for a new log line before it takes
 * a shot. The other button gets file paths as answers, which must be set before the call that says
 * the downloads are done.
 */
#include "3rdparty_depends/crossplatform/android/moregames/MoreGamesJNI.h"
#include "3rdparty_depends/moregamebutton/ZintMoreGameButton.h"
#include "audio/Audio.h"
#include "core/Files.h"
#include "host/FakeHost.h"
#include "popups/MoreGameButton.h"
#include "popups/MoreGameLoader.h"
#include "scene/Input.h"
#include "scene/Scene.h"
#include "support/LoopbackServer.h"
#include "support/Pictures.h"

#include <set>

using namespace velmira;
using namespace support;
using namespace testing;

namespace {

// Red at 65 percent brightness, as 255 * 0.65 rounds to 166: how a red picture must look while a
// finger holds the button.
constexpr Color kPressedRed{166, 0, 0, 255};

TEST(FeedLookupTest, SeesOnlyTheFirstIconOfEachThingAtTheThirdLevel) {
    // Four million brackets, so a lookup that called itself for each level would run out of stack.
    // The last case uses only the first half, which opens everything and closes nothing.
    const std::string deep = std::string(2'000'000, '[') + std::string(2'000'000, ']');
    const std::pair<std::string, std::set<std::string>> cases[] = {
        {R"({"apps": [{"name": "x", "icon": "a"}, {"icon": "b"}], "more": {"z": {"icon": "c"}}})",
         {"a", "b", "c"}},
        {R"({"apps": [{"icon": "first", "icon": "second"}]})", {"first"}},
        {R"([{"icon": "second level", "art": {"icon": "third", "x": {"icon": "fourth"}}}])", {"third"}},
        {R"({"apps": [{"Icon": "a", "icon ": "b"}, ["icon", "c"]]})", {""}},
        {R"({"apps": [{"icon": {"url": "a"}, "name": "b"}, {"icon": 7}]})", {""}},
        {R"({"apps": [{"icon": "cut short"}])", {""}},
        {R"({"apps": [{"icon": "a"}], "deep": )" + deep + "}", {"a"}},
        {deep.substr(0, deep.size() / 2), {""}},
    };
    for (const auto& [feed, expected] : cases) {
        std::set<std::string> picked;
        // With several icons each call may return a different one. If the picks are even, 100
        // calls miss one of three with a chance of about 3 * (2/3)^100, which is practically nil.
        // A single expected value needs one call.
        for (std::size_t i = 0; i < (expected.size() > 1 ? 100 : 1); ++i)
            picked.insert(MoreGameLoader::getResultbyJsonKey(feed.c_str(), "icon"));
        // Only the start of the feed is printed, since two of them are millions of characters
        // long.
        EXPECT_EQ(picked, expected) << feed.substr(0, 80);
    }
}

class MoreGamesTest : public PixelTest {
protected:
    MoreGamesTest() {
        Files::get().setSearchPaths({contentDir() + "sd/", contentDir()});
        host_.setUpAll();
    }

    MoreGameButton* addFeedButton(const std::string& iconFile) {
        MoreGameButton* button = MoreGameButton::create("map/moregame_box.png", iconFile);
        scene_->addChild(button);
        return button;
    }

    // The explicit length of 16 is 4 characters, the NUL and the 11 after it. Without it the
    // string would end at the NUL, and no test would show that text behind a NUL does no harm.
    void serveFeedOf(const std::string& iconAddress) {
        const std::string feed =
            R"({"apps": [{"icon": ")" + iconAddress + std::string("\"}]}\0after a NUL", 16);
        host_.answer("getMoreGameUrl", serve(feed));
    }
    // Each body gets a path of its own, "/1", then "/2", so an icon and the feed that names it
    // never replace one another.
    std::string serve(const std::string& body) { return server_.serve(fmt::format("/{}", ++served_), body); }
    static std::string png(const Image& image) { return image.encode(Image::Format::Png).value_or(""); }

    /// Waits for the line, and returns once it has been logged one more time.
    bool awaitLine(const std::string& part) {
        const auto count = [&] {
            return std::ranges::count_if(log_.lines(log::Level::Debug), Matches(HasSubstr(part)));
        };
        // The count is taken when the lambda is made, before the first awaited frame. A line left
        // by an earlier round therefore cannot satisfy the wait, but one logged just before the
        // call is not seen either.
        return awaitFrames([&, before = count()] { return count() > before; });
    }

    std::string solid(const std::string& name, Color color) const {
        return folder_.path() + package(name, Image(80, 80, color));
    }

    LogCapture log_;
    LoopbackServer server_;
    FakeHost host_;
    int served_ = 0;
};

TEST_F(MoreGamesTest, TheFeedsIconShowsUprightAndRoundWhateverItsSize) {
    MoreGameButton* button = addFeedButton("");
    EXPECT_FALSE(button->isVisible());
    button->startLoadIcon(10);

    // One size lies below and one above what is shown. The second feed is picked up without
    // another startLoadIcon, so the load has to repeat by itself after the 10 seconds given above.
    for (const int side : {64, 2048}) {
        serveFeedOf(serve(png(*quadrants(side))));
        runSeconds(10.1f);
        ASSERT_TRUE(awaitLine("load moregame icon"));
        // The last child is drawn over the others, so it is hidden to keep it out of the pixels
        // read below.
        button->children().back()->setVisible(false);

        const auto screen = shot();
        // Seen from (36, 36), the four coloured points lie about 25 units out and the black one
        // about 37, so the rounded edge must pass between them.
        EXPECT_PIXEL(screen, 18, 54, kRed);
        EXPECT_PIXEL(screen, 54, 54, kGreen);
        EXPECT_PIXEL(screen, 18, 18, kBlue);
        EXPECT_PIXEL(screen, 54, 18, kWhite);
        EXPECT_PIXEL(screen, 10, 62, kBlack);
    }
}

// The icon in place is red and the pictures on offer are green, so one that got through would
// show. The file case names a picture that really exists. The 8000 by 4 picture has far fewer
// pixels than the 2048 square one accepted above, so its long side alone must be enough to refuse
// it.
TEST_F(MoreGamesTest, AHostileFeedLeavesTheIconInPlace) {
    MoreGameButton* button = addFeedButton(solid("red.png", kRed));
    const std::string green = png(Image(8, 8, kGreen));
    const std::pair<std::string, const char*> cases[] = {
        {"file://" + solid("green.png", kGreen), "error is here"},
        {server_.addressOf("/absent"), "error is here"},
        {serve(""), "ResponseData is null"},
        {serve("<html>"), "no picture"},
        {serve(green.substr(0, green.size() / 2)), "no picture"},
        {serve(png(Image(8000, 4, kGreen))), "too large"},
    };
    for (const auto& [address, line] : cases) {
        serveFeedOf(address);
        button->startLoadIcon();
        // Two cases in a row expect the same text, which works because awaitLine wants a fresh
        // occurrence.
        ASSERT_TRUE(awaitLine(line)) << address;
        EXPECT_PIXEL(shot(), 36, 24, kRed) << address;
    }
}

TEST_F(MoreGamesTest, TheFeedButtonOpensTheScreenOnlyForATouchThatStartsAndEndsOnIt) {
    addFeedButton(solid("red.png", kRed));
    const struct {
        float fromX, toX;
        bool opens;
    } drags[] = {{5, 30, false}, {10, 6, true}, {30, 4, false}, {72, 72, true}, {30, 73, false}};
    for (const auto& [fromX, toX, opens] : drags) {
        drag({fromX, 30}, {toX, 30});
        // A bool serves as the count here: true asks for exactly one call and false for none.
        EXPECT_THAT(host_.takeCalls(), Contains("show[2, {}]").Times(opens)) << fromX << " to " << toX;
    }
    // Two of the five drags open the screen, and the other three must stay silent.
    EXPECT_THAT(Audio::get().playedEffects(), ElementsAre("button_common.mp3", "button_common.mp3"));

    touchDown({30, 30});
    EXPECT_PIXEL(shot(), 36, 24, kPressedRed);
    // A cancelled touch has to restore the colour as a lifted one does, but without opening
    // anything.
    Input::get().cancelTouches();
    EXPECT_PIXEL(shot(), 36, 24, kRed);
    EXPECT_THAT(host_.takeCalls(), IsEmpty());
}

TEST_F(MoreGamesTest, TheHostsButtonAppearsWithItsPicturesAndCyclesItsIcons) {
    host_.answer("densityScale", "2");
    ZintMoreGameButton* button = ZintMoreGameButton::create(false);
    button->showButton(scene_, false);
    int clicks = 0;
    button->setClickCall([&](auto*) { ++clicks; });
    EXPECT_POINT(button->position(), kSide - 18 - 51.5f, 20 + 71);
    // No picture has been answered yet, so the button must stay hidden and the tap must not count
    // as a click.
    runFrames(3);
    tap(button->position());
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(clicks, 0);

    host_.answer("getButtonImagePath", contentDir() + "sd/moregames/button.png");
    host_.answer("getFirstAppIconPath", solid("red.png", kRed));
    // The comma at the end leaves an empty entry, which must not take a turn in the cycle further
    // down.
    host_.answer("getIconsPath", solid("green.png", kGreen) + "," + solid("blue.png", kBlue) + ",");
    MoreGamesJNI::onDownloadImagesFinished();
    runSeconds(0.5f);
    EXPECT_PIXEL(shot(), 95, 108, kRed);
    EXPECT_THAT(shot()->colorAt({92, 146}), Not(IsColor(kRed))) << "the mask rounds the corners";

    touchDown(button->position());
    EXPECT_PIXEL(shot(), 95, 108, kPressedRed);
    // Lifting the finger away from the button gives no click, so the count of 1 comes from the tap
    // that follows.
    touchMove({5, 5});
    touchUp();
    tap(button->position());
    EXPECT_EQ(clicks, 1);

    for (const Color expected : {kBlue, kRed, kGreen}) {
        runSeconds(7);
        EXPECT_PIXEL(shot(), 95, 108, expected);
    }
    MoreGamesJNI::onDownloadImagesFinished();
    // Every single frame is looked at, because a second reveal would let another colour through
    // for only a moment.
    for (int frame = 0; frame < 5; ++frame) {
        runFrames(1);
        EXPECT_THAT(shot()->colorAt({95, 108}), AnyOf(IsColor(kGreen), IsColor(kRed)))
            << "it is revealed only once";
    }

    button->removeFromParent();
    runFrames(2);
    // There is no value to compare. The call itself is the test, as it arrives when the button has
    // already left the scene.
    MoreGamesJNI::onDownloadImagesFinished();
}

TEST_F(MoreGamesTest, TheSmallButtonSpinsInAtItsSize) {
    host_.answer("getSmallButtonImagePath", solid("red.png", kRed));
    ZintMoreGameButton* button = ZintMoreGameButton::create(true);
    button->setPosition({100, 100});
    scene_->addChild(button);
    runSeconds(1);

    EXPECT_TRUE(button->isVisible());
    // The corner lies half of 90 by 96 away from the position, although the picture is 80 by 80.
    // It matches only once the spin has ended, since a turned or scaled button would have its
    // corner elsewhere.
    EXPECT_POINT(button->toWorld({0, 0}), 100 - 45, 100 - 48);
}

} // namespace
