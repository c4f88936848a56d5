// The bridge to the host's MoreGamesJni object; ZintMoreGameManager describes the operations.
#pragma once

#include "3rdparty_depends/jni/JavaBridge.h"

namespace velmira {

class MoreGamesJNI final : JavaBridge {
public:
    static MoreGamesJNI* getInstance();
    bool init(JNIEnv* env, jobject host);

    void show(int animation, const java::TextMap* parameters);
    void initMoreGame();
    /// Has the host fetch its icons anew.
    void refresh();
    java::TextList getIconsPath();
    std::string getDefaultAppIconPath();
    std::string getFirstAppIconPath();
    std::string getSmallButtonImagePath();
    std::string getButtonImagePath();

    /// Tells the manager's callback and delegate. Engine thread only.
    static void onDownloadImagesFinished();

private:
    std::string getPath(const Lookup& method, std::string_view failure);
};

} // namespace velmira
