// The base of the modal dialogs: a popup that takes every touch and holds its content on one panel.
#pragma once

#include "framework/ParentLayer.h"

namespace engine {
class Scene;
}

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

    /// The panel's centre line, on a whole point.
    float halfWidth() const;
    /// Adds a picture at a point of the panel.
    Sprite* addPicture(std::string_view file, Vec2 position);
    /// Closes with the sound of a button.
    void dismiss();

    Sprite* bgSprite_ = nullptr;
};

} // namespace velmira
