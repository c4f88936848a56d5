// A base for a node that saves photos: it asks the host for its permission and then fills the album.
#pragma once

#include "Prelude.h"

namespace engine {
class Image;
class Node;
class RenderTexture;
} // namespace engine

namespace velmira {

/// The host tells the player how a save went. An answer that comes after the saver has gone reaches nothing.
class AlbumSaver {
public:
    static constexpr int kRequestCode = 1;

    /// The host's answer. When it is yes, the photo is saved in the next frame.
    void onPermissionGrantedResult(int requestCode, bool granted);

protected:
    explicit AlbumSaver(Node& self);
    ~AlbumSaver();

    /// Reads the snapshot back, unless it is null, and asks. While an answer is due, it only replaces the
    /// photo that will be saved.
    void savePhoto(const RenderTexture* snapshot);
    /// Stops waiting for the answer.
    void withdrawRequest();

private:
    void saveImage();

    Node& self_;
    RefPtr<Image> photo_;
    /// From the request for permission until its answer has been dealt with.
    bool saving_ = false;
};

} // namespace velmira
