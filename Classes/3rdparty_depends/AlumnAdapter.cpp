/*
 * Writes an image through ZintFileUtility under a millisecond timestamp, then has the host's
 * manager tell the player the outcome and pass the path to the gallery.
 */
#include "3rdparty_depends/AlumnAdapter.h"

#include "3rdparty_depends/ZintFileUtility.h"
#include "3rdparty_depends/ZintInternalLibManager.h"
#include "core/Clock.h"
#include "core/Log.h"

namespace velmira {
namespace {

constexpr const char* kAlbum = "Pet Velmira";
constexpr const char* kSaved = "Your image was saved to your Camera Roll!";
constexpr const char* kNotSaved =
    "Your image was unable to be saved. Please check your device storage and try again.";

} // namespace

void AlumnAdapter::saveToAlumn(const Image* image) {
    const auto photo = ZintFileUtility::savePhoto(image, kAlbum, std::to_string(wallclock::milliseconds()));
    log::debug("Android: AlumnAdapter::saveToAlumn at {}", photo.path);

    auto* host = ZintInternalLibManager::getInstance();
    host->popAlertDialog(photo.succeeded ? kSaved : kNotSaved);
    // Runs after a failed save too, so the path may be empty or name a file that was not written.
    host->refreshDCIM(photo.path);
}

} // namespace velmira
