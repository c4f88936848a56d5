// The host's system services: alerts, facts about the device, storage, rating, mail and the news pop-up.
#pragma once

#include "Prelude.h"

#include <functional>
#include <string>

namespace engine {
class Image;
}

namespace velmira {

/// Without a host the commands do nothing, the yes-or-no questions answer true and the others 0 or "".
class ZintInternalLibManager final {
public:
    static ZintInternalLibManager* getInstance();

    void popAlertDialog(const std::string& message);
    void makeToast(const std::string& message);

    bool checkNetworkAvailable();
    bool isTablet();
    /// Pixels to a density-independent pixel.
    float densityScale();

    /// The folder under which photos are kept, without a trailing slash.
    std::string getSDCardPath();
    /// True when the folder was made or was there already.
    bool createDirectory(const std::string& path);
    /// Saves a JPEG named after the local time in `folder` of the storage; `done` hears whether that worked.
    void saveToAlbum(const Image* image, const std::function<void(bool)>& done, const std::string& folder);
    /// Makes a new file show up in the device's gallery.
    void refreshDCIM(const std::string& path);
    /// How many files the packaged folder holds.
    int listAssetFiles(const std::string& folder);

    void rateUs();
    bool hasRated();
    void sendEmail(const std::string& subject, const std::string& body);
    void sendEmailAndFilePic(const std::string& subject, const std::string& body,
                             const std::string& picturePath);
    void doNewsBlast();
    void showMoreGames();
    void endSession();
};

} // namespace velmira
