// The base of every scene's layer: the coin bar, the button bar and the rub grid, the coin dialogs, and the
// steps that most scenes share. scenes/Home.h is a small example; GameApplication.cpp lists the scenes.
#pragma once

#include "framework/ButtonLayer2Delegate.h"
#include "framework/DialogDelegate.h"
#include "framework/KxVisibleRect.h"
#include "framework/Sounds.h"
#include "scene/Listener.h"
#include "scene/Scene.h"

namespace engine {
class Sprite;
}

namespace velmira {

class BlockLayer;
class ButtonLayer2;
class CoinBarLayer;

/// A scene is built (`init`) before its transition, enters when that starts, and hears
/// `onEnterTransitionDidFinish` when it is over and input is on.
class ParentScene : public Layer, public DialogDelegate, public ButtonLayer2Delegate {
public:
    /// How long the button bar is given to slide out before the scene changes.
    static constexpr float kBarExitSeconds = 0.3f;

    /// A scene's own `init` calls this first.
    bool init() override;

    /// Hears every key, also while a popup is open.
    virtual void onKeyReleasedCallBack(Key /*key*/) {}
    /// Adds the background picture, centred.
    virtual void initLoadBg(std::string_view picture);

    // What the buttons of the bar do.
    virtual void backAction() {}
    virtual void nextAction() {}
    virtual void confirmAction() {}
    virtual void applyAllAction() {}
    virtual void resetAction() {}
    virtual void playAction() {}
    virtual void saveAction() {}
    virtual void albumAction() {}
    virtual void switchBgAction() {}
    virtual void mapAction() {}
    virtual void randomAction() {}
    virtual void getSkinName(int /*index*/) {}

    void onBtnRtn(int tag) override;
    /// Stops observing all notifications.
    void dialogOk(int code) override;

    CoinBarLayer* coinBar() const { return coinBar_; }
    ButtonLayer2* buttonBar() const { return buttonBar_; }
    BlockLayer* rubGrid() const { return rubGrid_; }

    // ---- Arriving and leaving

    /// For `onEnter`: starts looping music.
    void playMusic(std::string_view file = sound::kMainMusic);
    /// For `onEnterTransitionDidFinish`: frees the previous scene's pictures, and a second later slides the
    /// coin bar and both groups of buttons in.
    void settleIn();
    /// Likewise, but `slideIn` moves the buttons and whatever else comes in with the coin bar.
    void settleIn(std::function<void()> slideIn);
    /// Slides the buttons out, and then calls `go`.
    void leave(std::function<void()> go, float seconds = kBarExitSeconds);
    void leaveForMap(float seconds = kBarExitSeconds);
    /// What the back key does in most scenes.
    void backHome();
    /// Closes an iris over the scene and notes that the flow heads for the map.
    void defaultMapAction();
    void addLoadingAni(bool out);

    // ---- Popups and locks

    /// Adds a popup above the bars, tagged tag::kPopup.
    void showPopup(Node* popup);
    void showBuyCoin();
    void showNoCoin();
    /// Blocks all touches for that long or, with 0, until `rmBankLayer`.
    void addBankLayer(float seconds);
    /// Removes one blocker, if there is any.
    void rmBankLayer();
    /// Sets `menuLocked_` for that long.
    void stopMenuTouch(float seconds);
    void enableMenu() { menuLocked_ = false; }

    // ---- Effects. A sound whose name fails sound::isFileName is skipped.

    /// Replaces the child with that tag by a particle effect at a point of the scene.
    void playPSQ(std::string_view file, Vec2 point, int tag);
    /// The same on `modelNode_`, if there is one.
    void playModelPSQ(std::string_view file, Vec2 point, int tag);
    void playModelFirstSound(std::string_view file);
    void playPickSound(std::string_view file) { playModelFirstSound(file); }
    /// Two times in three, and at most every five seconds, plays one of the files in "a.mp3/b.mp3".
    void playModelSound(std::string_view files);
    /// Loops the file, unless `useSoundId_` says that one is playing.
    void playUseSound(std::string_view file);
    void petSound();
    /// Appends the pieces of the text that lie between any of the delimiters. None of them is empty.
    static void split(std::string_view text, std::string_view delimiters, std::vector<std::string>& pieces);

    void addFlurryName(std::string_view /*screen*/) {}

protected:
    Sprite* background_ = nullptr;
    Size designSize_;
    /// The whole screen, in points.
    Size realDesignSize_;
    /// The middle of the screen.
    Vec2 centre_;
    bool menuLocked_ = false;
    CoinBarLayer* coinBar_ = nullptr;
    ButtonLayer2* buttonBar_ = nullptr;
    BlockLayer* rubGrid_ = nullptr;
    Node* modelNode_ = nullptr;
    /// Hidden.
    Sprite* logo_ = nullptr;
    int useSoundId_ = 0;

private:
    void addHeadsUpLayer(Layer* layer, Edge pinned, int z);

    bool mayTalk_ = true;
};

} // namespace velmira
