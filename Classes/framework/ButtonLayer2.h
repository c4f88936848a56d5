// The button bar of the activity scenes: two groups that spin in from the screen's sides and report to the
// scene.
#pragma once

#include "framework/ButtonBar.h"

namespace velmira {

class ButtonLayer2Delegate;

/// Every button starts hidden and off screen. Showing and sliding are independent of each other.
class ButtonLayer2 final : public ButtonBar {
public:
    static ButtonLayer2* create() { return createAndInit<ButtonLayer2>(); }
    bool init() override;

    PROPERTY(ButtonLayer2Delegate*, ButtonLayer2Delegate, delegate_);

    void viewEnter() { viewAction(true); }
    void viewOut() { viewAction(false); }
    void viewAction(bool in);

    /// The left group is back, map, random and photo.
    void viewLeftEnter() { viewLeftAction(true); }
    void viewLeftOut() { viewLeftAction(false); }
    void viewLeftAction(bool in);

    /// The right group is confirm and next.
    void viewRightEnter() { viewRightAction(true); }
    void viewRightOut() { viewRightAction(false); }
    void viewRightAction(bool in);

    void showLeftBackBtn(bool shown);
    void showLeftMapBtn(bool shown);
    /// Back.
    void showLeftMakeBtn(bool shown) { showLeftBackBtn(shown); }
    /// Back, photo and random.
    void showLeftDressBtn(bool shown);
    /// Map, photo, and random with the house's picture.
    void showLeftHouseBtn(bool shown);
    /// Confirm.
    void showRightBtn(bool shown);
    /// Confirm, in place of next.
    void showRightOkBtn(bool shown);
    /// Apply-to-all, if the scene has given the bar such a child.
    void showRightOkAllBtn(bool shown);
    /// Shows next, whatever the argument.
    void showRightNextBtn(bool = true);

    /// Puts back one place lower.
    void onInitBack();
    /// Moves map to beyond the right edge.
    void showRightMapBtn(bool shown);
    /// Stacks next and map right of the middle; `shown` is for next.
    void showRightNextMapBtn(bool shown);

private:
    void onBtn(Widget& sender) override;
    void setShown(std::initializer_list<int> tags, bool shown);
};

} // namespace velmira
