// What decorating the cake and the house share: six category boxes on two pages, each paying for its first
// use.
#pragma once

#include "framework/ParentScene.h"
#include "scenes/BoxColumn.h"

#include <array>
#include <bitset>
#include <vector>

namespace engine {
class RenderTexture;
}

namespace velmira {

/// Next slides in when the first page is complete and turns the page; confirm slides in after the second.
class DecoratingScene : public ParentScene {
public:
    static constexpr int kBoxesPerPage = BoxColumn::kSize;
    static constexpr int kBoxCount = 2 * kBoxesPerPage;
    /// A box's tag is this plus its index, which runs from 1.
    static constexpr int kBoxTag = 200;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    void nextAction() override;
    void mapAction() override;
    /// The back key does not leave, so that a slip of the finger loses no work.
    void onKeyReleasedCallBack(Key key) override;
    void dialogOk(int /*code*/) override {}

protected:
    /// `name` is the prefix of the scene's tables and pictures, `screen` its name for the analytics.
    DecoratingScene(std::string_view name, std::string_view screen) : name_(name), screen_(screen) {}

    /// The last step of a scene's `init`.
    void addBoxes();
    void setBoxesVisible(bool visible);

    /// Applies an option to the category of `currentBox()`.
    virtual void onItemBar(int number) = 0;
    /// Makes room for a box that opens, and brings its page back when it has closed.
    virtual void onBoxIcon(int index, bool opening);
    /// A moment later slides the right-hand button in, once for each page, if the page is complete.
    void checkShowBtn();
    /// Whether every category of the current box's page has been used, in this visit or an earlier one.
    virtual bool isPageComplete() const;

    /// The box that opened or closed last.
    int currentBox() const { return currentBox_; }
    /// 0 or 1.
    static int pageOf(int index) { return (index - 1) / kBoxesPerPage; }
    /// How many categories have been used in this visit.
    int categoriesUsed() const { return static_cast<int>(paid_.count()); }

    /// A picture of the screen that shows this node alone; null if none can be made.
    RenderTexture* takeSnapshot(Node* node) const;

private:
    void onBoxReport(int index, bool opening);
    void payFirstUse();

    std::string_view name_;
    std::string_view screen_;
    std::vector<BoxColumn> pages_;
    int currentBox_ = 1;
    int page_ = 0;
    std::bitset<kBoxCount> paid_;
    std::array<bool, 2> buttonShown_{};
};

} // namespace velmira
