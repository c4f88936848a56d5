/*
 * Saves pictures to the photo album through two routes, with a fake host supplying the storage
 * path, and checks the files and the calls the host receives. The clock stands still, so a second
 * picture gets the same time as the first and has to take another name. Pictures with a different
 * colour in each quadrant show whether a file is upright and still the one first written.
 */
#include "3rdparty_depends/AlumnAdapter.h"
#include "3rdparty_depends/ZintInternalLibManager.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "host/FakeHost.h"
#include "support/Pictures.h"

#include <filesystem>

using namespace velmira;
using namespace support;
using namespace testing;

namespace {

constexpr const char* kSavedAlert = "popAlertDialog[Your image was saved to your Camera Roll!]";
constexpr const char* kFailedAlert =
    "popAlertDialog[Your image was unable to be saved. Please check your device storage and try again.]";

class AlbumTest : public Test {
protected:
    // File names are made from the local time, hence the fixed zone: the clock's 1772712000123 ms
    // is 2026-03-05 12:00:00 in UTC.
    AlbumTest() {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        wallclock::set(1'772'712'000'123);
        host_.setUpAll();
        host_.answer("getSdCardPath", storage_);
    }

    /// The brightest channel in the middle of each quadrant of a JPEG file, row by row; w for white.
    static std::string quadrantsOf(const std::string& path) {
        // A missing file, or one that does not begin like a JPEG, gives an empty text, which
        // cannot equal the four letters expected.
        const std::string bytes = Files::get().read(path).value_or("");
        const auto photo = bytes.starts_with("\xff\xd8\xff") ? Image::decode(bytes) : nullptr;
        std::string letters;
        for (int i = 0; photo && i < 4; ++i) {
            // Samples the centres of the quadrants of a 64 pixel picture: i = 1 reads (48, 16) and
            // i = 2 reads (16, 48).
            const Color color = photo->pixel(i % 2 * 32 + 16, i / 2 * 32 + 16);
            letters += color.r > 200 ? (color.g > 200 ? 'w' : 'r') : color.g > 200 ? 'g' : 'b';
        }
        return letters;
    }

    support::TempDir folder_;
    // Built from the folder above, so it has to be declared after it.
    const std::string storage_ = folder_.path() + ".";
    const RefPtr<Image> picture_ = quadrants(64);
    const RefPtr<Image> white_ = makeRef<Image>(64, 64, kWhite);
    LogCapture log_;
    FakeHost host_;
};

TEST_F(AlbumTest, APhotoIsAnUprightJpegNamedAfterTheMillisecondAndNeverReplaced) {
    const std::string stem = storage_ + "/Pet Velmira/1772712000123";
    AlumnAdapter::saveToAlumn(picture_);
    EXPECT_THAT(host_.takeCalls(),
                ElementsAre("getSdCardPath[]", kSavedAlert, "refreshDCIM[" + stem + ".jpg]"));

    AlumnAdapter::saveToAlumn(white_);
    EXPECT_THAT(host_.takeCalls(), Contains("refreshDCIM[" + stem + "-2.jpg]"));
    // Read after the second save, to show that the first file was left as it was.
    EXPECT_EQ(quadrantsOf(stem + ".jpg"), "rgbw");
    EXPECT_EQ(quadrantsOf(stem + "-2.jpg"), "wwww");
}

// A null image still gets its callback, with false. The outcomes are read right after the loop, so
// the callbacks must have run by then.
TEST_F(AlbumTest, SaveToAlbumNamesItsFilesAfterTheTimeAndReportsEachOutcome) {
    std::vector<bool> outcomes;
    for (const Image* image : {picture_.get(), white_.get(), static_cast<Image*>(nullptr)})
        ZintInternalLibManager::getInstance()->saveToAlbum(
            image, [&](bool saved) { outcomes.push_back(saved); }, "Mine");

    EXPECT_THAT(outcomes, ElementsAre(true, true, false));
    EXPECT_EQ(quadrantsOf(storage_ + "/Mine/2026-03-05 12:00:00.jpg"), "rgbw");
    EXPECT_EQ(quadrantsOf(storage_ + "/Mine/2026-03-05 12:00:00-2.jpg"), "wwww");
}

// Neither an empty path nor the path of an ordinary file can hold the album folder. The gallery
// refresh is still sent after the failure alert.
TEST_F(AlbumTest, WithoutUsableStorageThePlayerIsToldAndNothingIsCreated) {
    for (const std::string& storage : {std::string(), folder_.write("a file", "")}) {
        host_.answer("getSdCardPath", storage);
        AlumnAdapter::saveToAlumn(picture_);
        EXPECT_THAT(host_.takeCalls(),
                    ElementsAre("getSdCardPath[]", kFailedAlert, StartsWith("refreshDCIM")));
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(storage + "/Pet Velmira")));
    }
}

} // namespace
