// A chooser that spreads its tools over pages, which are swiped, with a dot for each page below them.
#pragma once

#include "controls/ToolShelf.h"
#include "test/PqPageViewDelegate.h"

namespace velmira {

class DotLayer;
class MakeTool;

/// Load the tools with CacheManager::setToolData, set the content size, the properties and the callbacks, and
/// call `displayUI` once. It shows its last page until `viewEnter` or `scrollAnimation`. A button's tag is
/// its tool's id.
class IconPageBar final : public ToolShelf, public PqPageViewDelegate {
public:
    /// Behind each button lies the tool's "_s" picture, whose tag is this plus the id.
    static constexpr int kBackingTag = 230;

    static IconPageBar* create() { return createAndInit<IconPageBar>(); }

    // The bar's position when hidden and when shown.
    PROPERTY(Vec2, OutPoint, outPoint_);
    PROPERTY(Vec2, InPoint, inPoint_);

    /// Hears the index, from 0, of the page that a swipe has turned to.
    std::function<void(int index)> pageCallBack;

    /// Builds the bar and chooses tool 1.
    void displayUI();
    /// Chooses the tool, and tells `iconCallBack`.
    void iconChange(int id);

    /// Slides in, and then rolls to the first page.
    void viewEnter();
    void viewOut() { slideTo(outPoint_); }
    /// Rolls to the first page.
    void scrollAnimation();

    Size sizeForPerPage() override { return contentSize(); }

private:
    void initPageView();
    Node* createPage(int number);
    void addTool(Node& page, const MakeTool& tool, float x);
    void addDots();

    void onToolClick(const Node& sender);
    /// Raises or lowers the tool's button.
    void showSelIcon(int id, bool show);
    void pageViewCallBack(const PqPageView& view);

    /// 0 for none.
    int selectedIid_ = 0;
    int pageCount_ = 0;
    PqPageView* pageView_ = nullptr;
    DotLayer* dotLayer_ = nullptr;
};

} // namespace velmira
