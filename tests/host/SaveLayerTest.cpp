/*
 * Checks the popup that saves a snapshot as a photo, from the tap on its save button to the JPEG
 * on disk. The tap leaves a callback in RuntimePermissionManager, the host's answer arrives
 * through it some frames later, and only a granted request writes a file. Most tests run against a
 * desktop Java host that answers by itself, so they show a popup, ask, await the answer and then
 * count photos. The last one uses a fake host and gives the answers by hand, which lets it choose
 * their moment and order.
 */
#include "popups/SaveLayer.h"
#include "3rdparty_depends/RuntimePermissionManager.h"
#include "core/Files.h"
#include "desktop/JavaHost.h"
#include "framework/UserManager.h"
#include "host/FakeHost.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"
#include "support/Pictures.h"
#include "support/StageTest.h"

using namespace velmira;
using namespace support;
using namespace testing;

namespace {

// Searches subfolders too, and takes only names that end in a lower-case ".jpg". The order of a
// directory walk is not fixed, so callers index the result only after they have checked that it
// holds one photo.
RefVector<Image> photosIn(const std::string& folder) {
    RefVector<Image> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".jpg")
            found.push_back(Image::decode(*Files::get().read(entry.path().string())));
    return found;
}

class SaveLayerTest : public StageTest, public desktop::JavaHost::Delegate {
protected:
    void SetUp() override {
        ::setenv("VELMIRA_CHECK_JNI", "1", 1);
        // The pictures folder lies inside the data folder, which is why photos() finds what is
        // saved there by searching the latter.
        host_ = desktop::JavaHost::start({contentDir(), data_.path(), data_.path() + "Pictures"}, *this);
        // A failed assertion leaves SetUp here, so no stage is set up without a host, and
        // GoogleTest skips the test's body.
        ASSERT_TRUE(host_);
        StageTest::SetUp();
    }

    void alert(const std::string& message) override { alerts_.push_back(message); }
    void openUrl(const std::string&) override {}
    bool grantsPermissions() override { return granting_; }

    /// Its snapshot is red above and blue below, and has a green stripe just left of the part that is framed.
    SaveLayer* showPopup() {
        RenderTexture* snapshot = RenderTexture::create({960, 640});
        snapshot->clear(kBlue);
        snapshot->render(solidSprite(kRed, {0, 320, 960, 320}));
        // Drawn last, so the stripe covers both the red and the blue half.
        snapshot->render(solidSprite(kGreen, {0, 0, 260, 640}));
        SaveLayer* popup = SaveLayer::create();
        popup->setTexture1(snapshot);
        return show(popup);
    }
    /// Runs up to the frame in which the host is asked; its answer comes in a later one.
    static void ask() {
        tapTag(SaveLayer::kSaveTag);
        // Stops at the first frame that has a callback. If nothing is ever asked, it gives up
        // quietly after 20 frames, and the caller has to check which of the two happened.
        for (int frame = 0; frame < 20 && !RuntimePermissionManager::getInstance()->resultCallback; ++frame)
            runFrames(1);
    }
    // The host settles twice: once for the answer to the request, and once for what the popup does
    // in response. The last frame lets the game take in the result.
    void awaitAnswer() {
        runSeconds(0.3f);
        host_->settle();
        runSeconds(0.6f);
        host_->settle();
        runFrames(1);
    }
    RefVector<Image> photos() const { return photosIn(data_.path()); }

    std::unique_ptr<desktop::JavaHost> host_;
    std::vector<std::string> alerts_;
    bool granting_ = true;
};

TEST_F(SaveLayerTest, TheFrameShowsTheMiddleOfTheSnapshotUprightWithEveryButtonOnScreen) {
    // The reference keeps the popup alive to the end of the test, even after its close button has
    // removed it.
    const RefPtr popup = showPopup();
    const RefPtr<Image> screen = screenshot();
    // One point is high on the left and one low on the right, so a picture that is upside down
    // swaps the colours, and one shifted too far shows green.
    EXPECT_PIXEL(screen, 325, 580, kRed);
    EXPECT_PIXEL(screen, 635, 120, kBlue);
    for (const int tag : {SaveLayer::kSaveTag, SaveLayer::kCloseTag, SaveLayer::kNextTag}) {
        const Node* button = findTag(tag);
        EXPECT_TRUE(
            stage_->localBounds().contains(button->toWorldTransform().boundsOf(button->localBounds())));
    }

    tapTag(SaveLayer::kNextTag);
    EXPECT_EQ(UserManager::getInstance()->getGoScene(), kGoSceneMap);
    tapTag(SaveLayer::kCloseTag);
    // The popup still stops touches on their way to the stage, which shows that the close tap
    // right after the other one was ignored. After 0.8 seconds the same tap works.
    EXPECT_FALSE(reachesStage({20, 20})) << "the buttons were still locked";
    runSeconds(0.8f);
    tapTag(SaveLayer::kCloseTag);
    EXPECT_TRUE(reachesStage({20, 20}));
}

TEST_F(SaveLayerTest, ARefusalSavesNothingAndTheNextTapSavesTheWholeSnapshot) {
    showPopup();
    granting_ = false;
    ask();
    awaitAnswer();
    EXPECT_THAT(photos(), IsEmpty());

    granting_ = true;
    UserManager::getInstance()->setGoScene(16);
    ask();
    awaitAnswer();
    const RefVector<Image> saved = photos();
    ASSERT_EQ(saved.size(), 1u);
    // This point lies in the green stripe, which the frame on screen leaves out, so the photo
    // holds the whole snapshot.
    EXPECT_PIXEL(saved[0], 100, 320, kGreen);
    EXPECT_PIXEL(saved[0], 900, 600, kRed);
    EXPECT_THAT(alerts_, ElementsAre("Your image was saved to your Camera Roll!"));
    EXPECT_EQ(timesPlayed("Here we go.mp3"), 1);
    EXPECT_EQ(timesPlayed("Wow, I feel like.mp3"), 1);
}

TEST_F(SaveLayerTest, AnAnswerAfterThePopupHasClosedReachesNothing) {
    SaveLayer* popup = showPopup();
    ask();
    popup->removeFromParent();
    runFrames(1);
    // The popup must withdraw its callback when it goes, or the answer that is still on its way
    // would call into an object that has left the stage.
    EXPECT_FALSE(RuntimePermissionManager::getInstance()->resultCallback);
    awaitAnswer();
    EXPECT_THAT(photos(), IsEmpty());
}

TEST_F(SaveLayerTest, APopupThatClosesLeavesAnothersRequestAlone) {
    SaveLayer* first = showPopup();
    showPopup();
    ask();
    // The waiting callback belongs to the second popup, so the first may clear only a request of
    // its own.
    first->removeFromParent();
    awaitAnswer();
    EXPECT_EQ(photos().size(), 1u);
}

TEST_F(SaveLayerTest, WithoutASnapshotItAsksForNothing) {
    show(SaveLayer::create());
    // Without a request this runs through all 20 frames, which gives a late one time to appear.
    ask();
    EXPECT_EQ(timesPlayed("button_camera.mp3"), 1);
    EXPECT_FALSE(RuntimePermissionManager::getInstance()->resultCallback);
}

using SaveLayerSlowHostTest = StageTest;

TEST_F(SaveLayerSlowHostTest, ASecondTapAsksNoMoreAndItsNewerPhotoIsSaved) {
    const FakeHost host;
    host.setUpAll();
    host.answer("getSdCardPath", data_.path());
    SaveLayer* popup = SaveLayer::create();
    popup->setTexture1(RenderTexture::create({64, 64}));
    show(popup);
    for (const Color color : {kRed, kBlue}) {
        // The same texture is recoloured while the first request is still open, so the colour in
        // the photo tells which tap it was taken for.
        popup->getTexture1()->clear(color);
        tapTag(SaveLayer::kSaveTag);
        runSeconds(0.9f);
    }
    EXPECT_THAT(host.takeCalls(), ElementsAre(HasSubstr("[1, 8388608]")));

    // The answer with code 2 belongs to no request. It must leave the callback in place, since the
    // next round calls it again with the right code, 1.
    for (const int requestCode : {2, 1}) {
        RuntimePermissionManager::getInstance()->resultCallback(requestCode, true);
        runFrames(2);
    }
    const RefVector<Image> saved = photosIn(data_.path());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_PIXEL(saved[0], 32, 32, kBlue);
}

} // namespace
