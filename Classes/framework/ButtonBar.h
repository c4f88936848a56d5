// What the activity bar and the map's settings bar share: buttons that spin into place, a lock on taps, and
// a list that drops from a toggle.
#pragma once

#include "Prelude.h"
#include "scene/Action.h"
#include "scene/Layer.h"

namespace engine {
class Button;
class Widget;
} // namespace engine

namespace velmira {

class ButtonBar : public Layer {
public:
    /// Spins clockwise to the target in 0.5 s, with a slow start.
    static ActionPtr enterAction(Vec2 target);
    /// The same move with a slow end, turning either way.
    static ActionPtr getAction(Vec2 target, bool clockwise);

    /// Wobbles the button with that tag, if there is one.
    void btnShowAnimation(int tag);

    // A bar without the settings list ignores these two.

    /// Opens the list when it is closed, and closes it when it is open.
    void onCloseList();
    /// Closes the list at once, without a sound.
    void onResetList();

protected:
    /// Adds the toggle, the folded panel and the home, music and rate buttons, all off screen.
    void addSettingsList(const std::string& musicPicture);
    /// Flies the toggle in or out, with the list's buttons hidden under it.
    void slideSettingsList(bool in);

    Button* addButton(const std::string& picture, Vec2 position, int z, int tag);
    Button* button(int tag) const;

    /// A button has been released. After one, the next half second's taps are dropped; only the photo and
    /// music buttons neither heed that lock nor set it.
    virtual void onBtn(Widget& sender) = 0;

private:
    bool passMenuLock(int tag);

    bool menuLocked_ = false;
    bool listOpen_ = false;
};

} // namespace velmira
