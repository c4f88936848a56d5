// The base of the modal dialogs: a popup that takes every touch and holds its content on one panel.
#pragma once

#include "framework/ParentLayer.h"

namespace engine {
class Label;
class Scene;
} // namespace engine

namespace velmira {

class Dialog : public ParentLayer {
public:
    bool init() override;

    PROPERTY(int, DialogType, dialogType_);
    PROPERTY(int, BtnNum, btnNum_);

    int buy(int item) { return item; }

protected:
    /// Builds the panel and what is on it.
    virtual void initLoad() = 0;

    /// Adds the panel that messages are written on, and returns its empty label.
    Label* addMessagePanel(float fontSize);
    /// The panel's centre line, on a whole point.
    float halfWidth() const;
    /// Adds a picture at a point of the panel.
    Sprite* addPicture(std::string_view file, Vec2 position);
    /// Has the button wobble a second after the dialog has entered.
    void beckonWith(Button* button);

    /// Closes with the sound of a button.
    void dismiss();
    /// Notes in GoScene where the flow is heading, with the sound of a button.
    static void headFor(int target);

    Sprite* bgSprite_ = nullptr;
};

} // namespace velmira
