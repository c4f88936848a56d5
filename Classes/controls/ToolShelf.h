// What the two bars of tools on a table share: their pictures' names, their slide and their tap guard.
#pragma once

#include "Prelude.h"
#include "scene/Layer.h"

namespace engine {
class Sprite;
}

namespace velmira {

class ToolShelf : public Layer {
public:
    /// The prefix of the table `<FuncName>tool`, and the folder of the tools' pictures.
    PROPERTY(std::string, FuncName, funcName_);
    /// Whether the bar starts out of view, to be brought in by `viewEnter`.
    PROPERTY(bool, IsRunAnimation, isRunAnimation_);

    void setIconSize(Size size) { iconSize_ = size; }

    /// Hears the id of each tool that is chosen.
    std::function<void(int id)> iconCallBack;

protected:
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr std::string_view kSlideSound = "Notification_blip.mp3";

    /// Adds the folder's table, standing on that point.
    Sprite* addTable(std::string_view folder, Vec2 foot, int z);
    /// The tool's "_s" picture, or else its "_d" one.
    std::string pictureOf(std::string_view tool, bool selected) const;
    /// Moves the whole bar, with a sound.
    void slideTo(Vec2 point);
    /// False for 0.3 s after each time that it was true.
    bool acceptTap();

    Size iconSize_;

private:
    bool isBusy_ = false;
};

} // namespace velmira
