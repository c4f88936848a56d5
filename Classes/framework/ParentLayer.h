// The base of the popups: a dimming backdrop, and helpers for a panel that bounces in with its buttons.
#pragma once

#include "Prelude.h"
#include "scene/Layer.h"
#include "scene/Listener.h"

namespace engine {
class Button;
class Sprite;
class Widget;
} // namespace engine

namespace velmira {

/// A popup closes by removing itself from its parent. The scene below still hears the keys.
class ParentLayer : public Layer {
public:
    bool init() override;

    virtual void onKeyReleasedCallBack(Key /*key*/) {}

    /// Clears the menu lock a second from now. It does not set it.
    void stopMenuTouch();
    void enableMenu() { menuLocked_ = false; }

protected:
    /// Keeps every touch from what lies below; the popup's own buttons still get theirs.
    void swallowTouches();
    /// Adds the picture in the middle of the screen, where it grows from half size with a bounce.
    Sprite* addPanel(std::string_view picture, int z = 0);
    /// Adds a button whose releases go to `onBtn`.
    Button* addButton(Node* parent, const std::string& picture, Vec2 position, int tag, int z = 1);
    /// A button made by `addButton` has been released.
    virtual void onBtn(Widget& /*sender*/) {}
    /// Sets the menu lock. False if it was set already, so that only the first tap acts.
    bool takeMenuLock() { return !std::exchange(menuLocked_, true); }

private:
    bool menuLocked_ = false;
};

} // namespace velmira
