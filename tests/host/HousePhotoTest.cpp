/*
 * Takes photos of the house scene through the desktop host and compares the saved files with the
 * screen. The fixture is the host's delegate, so it decides whether storage permission is granted
 * and counts the requests. A tap on the photo button leads to a request, the host prepares its
 * answer, and the photo reaches the album once a later frame delivers it. Tests step in between
 * request and answer to refuse, to replace the picture or to leave the scene.
 */
#include "3rdparty_depends/RuntimePermissionManager.h"
#include "animation/SkeletonNode.h"
#include "desktop/JavaHost.h"
#include "framework/ButtonLayer2.h"
#include "framework/CoinBarLayer.h"
#include "scenes/Home.h"
#include "scenes/HouseLayer.h"
#include "support/ChooserTest.h"
#include "support/Pictures.h"

#include <filesystem>

namespace velmira {
namespace {

using namespace support;
using namespace testing;

class HousePhotoTest : public ChooserTest, public desktop::JavaHost::Delegate {
protected:
    void SetUp() override {
        // The host has to run before the game starts, so that the bridges have their service
        // objects.
        host_ = desktop::JavaHost::start({contentDir(), data_.path(), data_.path()}, *this);
        ASSERT_TRUE(host_);
        launch();
        house_ = visit<HouseLayer>(SceneId::House);
        // Freezes the pet, as a photo is later compared with a screenshot taken some frames
        // afterwards.
        house_->pet()->setTimeScale(0);
    }

    void alert(const std::string&) override {}
    void openUrl(const std::string&) override {}
    bool grantsPermissions() override {
        ++requests_;
        return granting_;
    }

    /// Returns in the frame of the request, before its answer has been heard.
    void askForPhoto() {
        const int before = requests_;
        tapTag(tag::kPhoto);
        // Stops at the frame that sends the request. The limit of 30 ends the wait when a tap
        // sends none, as in the test with a request already out.
        for (int frame = 0; frame < 30 && requests_ == before; ++frame)
            runFrames(1);
        host_->settle();
    }

    RefVector<Image> album() const {
        RefVector<Image> photos;
        // Before the first photo the folder does not exist; with an error code the iterator is
        // then simply empty instead of throwing.
        std::error_code noAlbumYet;
        for (const auto& file :
             std::filesystem::directory_iterator(data_.path() + "Pet Velmira", noAlbumYet)) {
            EXPECT_EQ(file.path().extension(), ".jpg");
            photos.push_back(Image::load(file.path().string()));
        }
        return photos;
    }

    /// The number of pixels that differ by more than compression explains.
    static int differences(const Image& one, const Image& other) {
        int count = 0;
        // Compares the green channel alone. Both pictures must have the same size, because one
        // index serves both.
        for (std::size_t i = 0; i < one.pixels().size(); ++i)
            count += std::abs(one.pixels()[i].g - other.pixels()[i].g) > 40 ? 1 : 0;
        return count;
    }

    std::unique_ptr<desktop::JavaHost> host_;
    HouseLayer* house_ = nullptr;
    bool granting_ = true;
    int requests_ = 0;
};

TEST_F(HousePhotoTest, ARefusedPhotoCanBeAskedForAgainAndShowsTheHouseWithoutItsControls) {
    useBox(2, 1);
    granting_ = false;
    askForPhoto();
    runSeconds(0.5f);
    EXPECT_THAT(album(), IsEmpty());

    granting_ = true;
    askForPhoto();
    runSeconds(0.5f);
    const auto photos = album();
    ASSERT_THAT(photos, SizeIs(1));
    ASSERT_EQ(photos[0]->size(), kDesignSize);
    // The screen still shows the controls, which the photo leaves out, so many pixels differ.
    EXPECT_GT(differences(*photos[0], *screenshot()), 10'000);

    // With the bars and boxes hidden, the screen should match the photo but for a few pixels.
    house_->buttonBar()->setVisible(false);
    house_->coinBar()->setVisible(false);
    for (int index = 1; index <= HouseLayer::kBoxesPerPage; ++index)
        house_->childByTag(HouseLayer::kBoxTag + index)->setVisible(false);
    EXPECT_LT(differences(*photos[0], *screenshot()), 50);
}

TEST_F(HousePhotoTest, WhileARequestIsOutANewPhotoTakesThePlaceOfTheFirst) {
    auto& listening = RuntimePermissionManager::getInstance()->resultCallback;
    askForPhoto();
    // Taking the callback away keeps the host's own answer from being heard in the next frame, so
    // the test can answer when it likes.
    const auto answer = std::exchange(listening, nullptr);

    // Hiding the pet makes the second picture differ from the first.
    house_->pet()->setVisible(false);
    askForPhoto();
    // The second tap sends no request of its own; it relies on the one already out.
    EXPECT_EQ(requests_, 1);
    // The code 2 does not belong to the request, so this answer saves nothing, while 1 does.
    answer(2, true);
    runFrames(2);
    EXPECT_THAT(album(), IsEmpty());
    answer(1, true);
    runFrames(2);

    const auto photos = album();
    ASSERT_THAT(photos, SizeIs(1));
    const Vec2 whereThePetStood{480, 400};
    // The photo matches the screen without the pet, so it is the second picture that was saved.
    EXPECT_NEAR(photos[0]->colorAt(whereThePetStood).b, screenshot()->colorAt(whereThePetStood).b, 12);
}

TEST_F(HousePhotoTest, AnAnswerAfterLeavingDoesNoHarm) {
    askForPhoto();
    ASSERT_TRUE(open<Home>(SceneId::Home));
    RuntimePermissionManager* permissions = RuntimePermissionManager::getInstance();
    // Leaving the house removes its callback, so the answer to the earlier request has no
    // listener.
    EXPECT_FALSE(permissions->resultCallback);

    // A further granted request, with the code the house uses, must not bring the abandoned photo
    // back.
    permissions->requestRuntimePermissions(1, RuntimePermissionManager::kWriteAlbum);
    host_->settle();
    runSeconds(0.5f);
    EXPECT_THAT(album(), IsEmpty());
}

} // namespace
} // namespace velmira
