// The option bar whose icons are dragged out sideways; it reports the drag, and its owner moves a tool.
#pragma once

#include "controls/OptionBar.h"

namespace velmira {

class TouchSprite;

/// An icon's tag is its option's id. Dragging an option that is for sale opens a coin dialog in place of
/// reporting a start; the steps and the drop are reported all the same.
class ItemBarMove final : public OptionBar {
public:
    using DragCallback = std::function<void(int optionId, Vec2 point)>;

    static ItemBarMove* create() { return createAndInit<ItemBarMove>(); }
    ItemBarMove();

    void onExit() override;

    /// Whether an icon is hidden from the start of its drag until `showIcon`.
    PROPERTY(bool, IsHideIconOnMove, isHideIconOnMove_, true);

    // These two get the finger's place in the scene.
    DragCallback touchBeganCallBack;
    DragCallback touchMovedCallBack;
    /// Gets the icon's place in the scene.
    DragCallback touchEndedCallBack;

    /// Puts the dragged icon back. After the drop of a drag whose start was reported, no other can start
    /// until this has been called.
    void showIcon();
    void refershItemIcon() override;

private:
    Node* createIcon(DressOpt& option, const std::string& file) override;
    void forgetItems() override;
    void playChoiceSound() override;

    void onToolTouchBegan(TouchSprite& sender);
    void onToolTouchMoved(TouchSprite& sender);
    void onToolTouchEnded(TouchSprite& sender);
    void onToolClick(TouchSprite& /*sender*/) {}

    /// The number of the option that was touched last.
    int touchNum_ = 0;
    TouchSprite* dragItem_ = nullptr;
    /// The start of the drag in progress has been reported.
    bool isDragging_ = false;
    bool isBusy_ = false;
};

} // namespace velmira
