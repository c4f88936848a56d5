/*
 * Saves a snapshot in stages: `savePhoto` reads the image back and asks for permission, the answer
 * arrives through the shared permission manager's single callback, and a yes schedules the write.
 * `saving_` keeps a second request from going out meanwhile.
 */
#include "framework/AlbumSaver.h"

#include "3rdparty_depends/AlumnAdapter.h"
#include "3rdparty_depends/RuntimePermissionManager.h"
#include "core/Log.h"
#include "graphics/Image.h"
#include "scene/RenderTexture.h"

namespace velmira {
namespace {

/// A named type, so that a saver can tell whether the installed callback is still its own.
struct AnswerTo {
    AlbumSaver* saver;
    void operator()(int requestCode, bool granted) const {
        saver->onPermissionGrantedResult(requestCode, granted);
    }
};

} // namespace

AlbumSaver::AlbumSaver(Node& self) : self_(self) {}

AlbumSaver::~AlbumSaver() {
    withdrawRequest();
}

void AlbumSaver::savePhoto(const RenderTexture* snapshot) {
    if (!snapshot)
        return;
    photo_ = snapshot->readImage();
    // The photo is replaced before this test, so a call during a wait changes what will be saved
    // without asking again.
    if (!photo_ || std::exchange(saving_, true))
        return;
    RuntimePermissionManager* permissions = RuntimePermissionManager::getInstance();
    // Installed before the request, so that even an answer given during that call is heard.
    permissions->resultCallback = AnswerTo{this};
    permissions->requestRuntimePermissions(kRequestCode, RuntimePermissionManager::kWriteAlbum);
}

void AlbumSaver::withdrawRequest() {
    auto& callback = RuntimePermissionManager::getInstance()->resultCallback;
    // Another saver may have installed its own callback since, and that one must survive. `target`
    // gives null for a callable of another type or an empty function.
    if (const AnswerTo* answer = callback.target<AnswerTo>(); answer && answer->saver == this)
        callback = nullptr;
    saving_ = false;
}

void AlbumSaver::onPermissionGrantedResult(int requestCode, bool granted) {
    if (requestCode != kRequestCode)
        return;
    log::debug("-------->anroid runtime permisson was {}granted,requestcode = {}", granted ? "" : "not  ",
               requestCode);
    if (granted)
        self_.runAfter(0, [this] { saveImage(); });
    else
        saving_ = false;
}

void AlbumSaver::saveImage() {
    AlumnAdapter::saveToAlumn(photo_);
    saving_ = false;
}

} // namespace velmira
