// A scrolling row of category buttons along the bottom of the screen, with a tab that lowers and raises it.
#pragma once

#include "controls/ToolShelf.h"

namespace engine {
class Button;
class ListView;
class Widget;
} // namespace engine

namespace velmira {

struct IconName;

/// Set FuncName and the size of an icon, then call `displayUI` once. A button's tag is its category's id, and
/// category 1 starts out selected.
class IconBarLayer final : public ToolShelf {
public:
    static constexpr int kToggleTag = 200;
    /// The tag of the item that holds a button is this plus the category's id.
    static constexpr int kItemTag = 300;

    static IconBarLayer* create() { return createAndInit<IconBarLayer>(); }

    /// The folder of the table's and the tab's pictures.
    PROPERTY(std::string, UIDir, uiDir_, "common");
    PROPERTY(bool, IsShowIconBg, isShowIconBg_, true);

    void displayUI();
    /// Moves the selection without telling `iconCallBack`.
    void changeIconTexture(int id);

    /// Slides in, and then rolls the list from its end to its start.
    void viewEnter();
    void viewOut() { slideTo(outPoint()); }
    /// Rolls through the list from its end, as a hint that there is more to see.
    void scrollAnimation();

    /// Shows or hides the tab.
    void setShowBtnDown(bool shown);
    /// Raises the strip, or lowers it until only the tab shows.
    void showBtnDown(bool raised);

    void addIcon(IconName* /*icon*/) {}
    void refreshUI() {}
    void onGold() {}

private:
    void addList();
    void initIconList();
    void onIcon(Widget& sender);
    void onBarDown(Widget& sender);
    void showSelected(int id, bool selected);
    std::string togglePicture(bool raised) const;
    Vec2 outPoint() const;

    int curIid_ = 1;
    ListView* iconList_ = nullptr;
    Button* barBtn_ = nullptr;
    Sprite* tableBg_ = nullptr;
};

} // namespace velmira
