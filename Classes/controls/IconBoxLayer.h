// A category button shaped like a gift box: a tap pops its lid and unrolls the category's option bar.
#pragma once

#include "Prelude.h"
#include "scene/Layer.h"
#include "scene/Touch.h"

namespace engine {
class Button;
class Scene;
class Sprite;
class Widget;
} // namespace engine

namespace velmira {

class ItemBarH;

/// Set the three properties, call `onDisplay`, and set both callbacks. The owner moves the whole layer to
/// make room for the bar, and keeps other boxes from opening meanwhile.
class IconBoxLayer final : public Layer {
public:
    /// The button's tag is this plus the box index.
    static constexpr int kButtonTag = 200;
    /// The check mark, a child of the button.
    static constexpr int kMarkTag = 400;

    static IconBoxLayer* create() { return createAndInit<IconBoxLayer>(); }
    static Scene* scene();

    /// The category's id in the table `<Name>tool`.
    PROPERTY(int, BoxIndex, boxIndex_);
    /// The prefix of the tables, and the folder of the button's pictures and of the icons.
    PROPERTY(std::string, Name, name_);
    /// The middle of the button's lower edge.
    PROPERTY(Vec2, BoxPoint, boxPoint_);

    /// Called as an opening starts and when a closing has ended.
    std::function<void(int boxIndex, bool open)> boxCallBack;
    /// Hears each chosen option; then the box marks its category as used.
    std::function<void(int number)> itemCallBack;

    void onDisplay();
    /// Opens or closes the box when the touch ends, at most once a second.
    void onIconBtn(Widget& sender, TouchPhase phase);
    /// Makes a new option bar, rolled up.
    void addItem();
    /// Dims what lies behind the box.
    void showBlack();

private:
    void open();
    void close();
    void finishClosing();
    void squash(Vec2 scale);
    void squash(Vec2 scale, Vec2 lidTarget);
    void onItem(int number);
    std::string buttonPicture(bool open) const;

    Button* button_ = nullptr;
    Sprite* lid_ = nullptr;
    ItemBarH* itemBar_ = nullptr;
    /// Where the lid rests.
    Vec2 subPoint_;
    bool isOpen_ = false;
    bool isBusy_ = false;
};

} // namespace velmira
