/*
 * Gathers the host's services behind one singleton. Most calls go through bridge() to
 * SystemFunctionJNI, while the news, the more-games screen and file work go to their own classes.
 * Saving a photo comes back here, since ZintFileUtility asks this class for the storage path.
 */
#include "3rdparty_depends/ZintInternalLibManager.h"

#include "3rdparty_depends/ZintFileUtility.h"
#include "3rdparty_depends/ZintMoreGameManager.h"
#include "3rdparty_depends/crossplatform/android/internallibrary/NewBlastJNI.h"
#include "3rdparty_depends/crossplatform/android/internallibrary/SystemFunctionJNI.h"
#include "core/Clock.h"
#include "core/Singleton.h"

#include <fmt/chrono.h>

namespace velmira {
namespace {

// The bridge singleton exists even before a host is bound, so the reference is valid at any time.
SystemFunctionJNI& bridge() {
    return *SystemFunctionJNI::getInstance();
}

} // namespace

ZintInternalLibManager* ZintInternalLibManager::getInstance() {
    return &immortal<ZintInternalLibManager>();
}

void ZintInternalLibManager::popAlertDialog(const std::string& message) {
    bridge().popAlertDialog(message);
}

void ZintInternalLibManager::makeToast(const std::string& message) {
    bridge().makeToast(message);
}

// True is also the answer when the host cannot be asked, so it does not prove that there is a
// connection.
bool ZintInternalLibManager::checkNetworkAvailable() {
    return bridge().checkNetworkAvailable();
}

bool ZintInternalLibManager::isTablet() {
    return bridge().isTablet();
}

float ZintInternalLibManager::densityScale() {
    return bridge().densityScale();
}

std::string ZintInternalLibManager::getSDCardPath() {
    return bridge().getSdCardPath();
}

bool ZintInternalLibManager::createDirectory(const std::string& path) {
    return ZintFileUtility::createDirectory(path);
}

// The name is exact only to the second. Two saves at 09:30:00 end in "09:30:00.jpg" and
// "09:30:00-2.jpg", because savePhoto numbers a name that is taken.
void ZintInternalLibManager::saveToAlbum(const Image* image, const std::function<void(bool)>& done,
                                         const std::string& folder) {
    const std::string now = fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(wallclock::seconds()));
    fmt::print("{}\n", now);
    const auto photo = ZintFileUtility::savePhoto(image, folder, now);
    // Called before this method returns and before the gallery is told of the file, so `done`
    // should not expect the photo to show there yet.
    if (done)
        done(photo.succeeded);
    refreshDCIM(photo.path);
}

void ZintInternalLibManager::refreshDCIM(const std::string& path) {
    bridge().refreshDCIM(path);
}

int ZintInternalLibManager::listAssetFiles(const std::string& folder) {
    return bridge().listAssetFiles(folder);
}

void ZintInternalLibManager::rateUs() {
    bridge().rateUs();
}

bool ZintInternalLibManager::hasRated() {
    return bridge().hasRated();
}

void ZintInternalLibManager::sendEmail(const std::string& subject, const std::string& body) {
    bridge().sendEmail(subject, body);
}

void ZintInternalLibManager::sendEmailAndFilePic(const std::string& subject, const std::string& body,
                                                 const std::string& picturePath) {
    bridge().sendEmailAndFilePic(subject, body, picturePath);
}

void ZintInternalLibManager::doNewsBlast() {
    NewBlastJNI::getInstance()->doNewsBlast();
}

void ZintInternalLibManager::showMoreGames() {
    // Plain is given explicitly because show() would otherwise use FromButton.
    ZintMoreGameManager::getInstance()->show(MoreGameAnimationType::Plain);
}

void ZintInternalLibManager::endSession() {
    bridge().endSession();
}

} // namespace velmira
