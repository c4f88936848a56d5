// What the two option bars share: a scrolling list of one category's options, its moves, choosing and buying.
#pragma once

#include "Prelude.h"
#include "scene/Node.h"
#include "scene/Touch.h"

#include <optional>

namespace engine {
class ListView;
class Widget;
} // namespace engine

namespace velmira {

class DressOpt;

/// The category ("tool") is a row of the table `<FuncName>tool`, and its options are the rows of
/// `<FuncName>opt` with its name. Set the content size and the properties, then call `displayUI` once.
class OptionBar : public Node {
public:
    bool init() override;
    /// Shows the end of the list, from where the bar's entrances roll it to its start.
    void onEnter() override;

    PROPERTY(std::string, UIDir, uiDir_, "common");
    /// The prefix of the two tables, and the first folder of the icons.
    PROPERTY(std::string, FuncName, funcName_);
    /// When not empty, the first folder of the icons.
    PROPERTY(std::string, IconPath, iconPath_);
    /// The picture behind the list; empty for none.
    PROPERTY(std::string, BgName, bgName_);
    // The bar's position when hidden and when shown.
    PROPERTY(Vec2, OutPoint, outPoint_);
    PROPERTY(Vec2, InPoint, inPoint_);
    /// The list's place in the bar. Its y is also the margin above a vertical list.
    PROPERTY(Vec2, ListViewPoint, listViewPoint_);
    PROPERTY(Size, IconSize, iconSize_);
    PROPERTY(bool, IsVerticalBar, isVerticalBar_);
    PROPERTY(bool, IsShowIconBg, isShowIconBg_, true);
    /// Whether the bar starts hidden, and slides out and in when its tool changes.
    PROPERTY(bool, IsRunAnimation, isRunAnimation_, true);

    /// Hears the number of each option that is chosen.
    std::function<void(int number)> itemCallBack;

    void displayUI();
    /// Lists that tool's options afresh. Without such a tool the list stays as it is.
    void initIconList(int toolId);
    void changeItem(int toolId);

    /// Slides in, and then rolls the list to its start.
    void viewEnter();
    void viewOut();
    void itemBarShow(bool shown);
    /// Rolls slowly through the list from its end, as a hint that there is more to see.
    void viewScroll();
    void initIconPosition();

    /// Chooses an option, or offers it for sale, when the touch ends. The sender's user object is its
    /// DressOpt.
    void onItem(Widget& sender, TouchPhase phase);

    // The answers to notification::kRefreshItemBar and kRefreshItemIcon.
    void refershItemBar() { initIconList(toolId_); }
    virtual void refershItemIcon() = 0;

    /// Makes the option whose id is the chosen number free.
    void updateOptState();
    void onGold() {}
    void setShowBtnDown(bool shown);

protected:
    /// `freeTable` is the table that `updateOptState` writes.
    OptionBar(int listZ, std::string_view freeTable) : listZ_(listZ), freeTable_(freeTable) {}

    /// The part of an item that is touched, with its tag set; the bar places it.
    virtual Node* createIcon(DressOpt& option, const std::string& file) = 0;
    /// The items are about to be replaced.
    virtual void forgetItems() {}
    /// Follows `itemCallBack` when an option has been chosen.
    virtual void playChoiceSound() = 0;

    /// The option's row as it stands now; null if there is none.
    RefPtr<DressOpt> readOption(int id) const;
    /// Opens one of the coin dialogs for the option, with its icon from that folder.
    void offer(const DressOpt& option, std::string_view iconFolder);
    /// Whether the option that this bar offered last has been paid for since; `selNum_` is then its number.
    /// True once for each purchase.
    bool takePurchase();
    /// Plays the sound of a purchase and hides that option's price. Returns its item, if it is listed.
    Node* showAsBought(int number);

    int toolId_ = 1;
    /// The number of the chosen option or, after a tap on one that is for sale, of that one.
    int selNum_ = 0;

private:
    Node* createItem(DressOpt& option, const std::string& category);
    std::string iconFile(const std::string& category, int number) const;
    Node* itemOf(int number) const;
    void showFrame(int number, bool shown);
    /// Hides the frame, and makes that number `selNum_`.
    void turnTo(int number);
    void choose(const DressOpt& option);

    void slideTo(Vec2 point);
    void slideInAndRoll(float rollSeconds);
    void jumpToEnd();
    void rollToStart(float seconds);

    int listZ_;
    std::string_view freeTable_;
    std::optional<int> offeredId_;
    ListView* listView_ = nullptr;
    /// The bar has no such button of its own.
    Node* downBtn_ = nullptr;
};

} // namespace velmira
