// A scroll view that follows a finger along one axis and, when it lifts, glides to a whole page.
#pragma once

#include "Prelude.h"
#include "ui/ScrollPane.h"

namespace velmira {

class PqPageViewDelegate;

/// Set the direction before adding pages; any but Horizontal is vertical. It takes the touches on a strip as
/// large as all its pages, from its origin on, and swallows none.
class PqPageView final : public ScrollPane {
public:
    /// A page's tag is this plus its index.
    static constexpr int kPageTag = 10086;

    /// Without a delegate the pages have no size, and the view always springs back.
    static PqPageView* create(Size viewSize, PqPageViewDelegate* delegate) {
        return createAndInit<PqPageView>(viewSize, delegate);
    }
    using ScrollPane::init;
    bool init(Size viewSize, PqPageViewDelegate* delegate);

    /// It must outlive the view. A new one is not asked for a page size.
    PROPERTY(PqPageViewDelegate*, Delegate, delegate_);

    /// Called when a drag was long enough to turn the page, even where there is no further one.
    std::function<void(PqPageView& view)> pageChangedCallBack;

    /// Appends a page, shifted from its own position by the pages before it.
    void addPage(Node* page);
    /// Null when there is no such page.
    Node* getPageAtIndex(int index) const;
    int getCurrentIndex() const { return currentIndex_; }

    // Neither changes the current index.
    void setContentOffset(Vec2 offset);
    void setContentOffsetInDuration(Vec2 offset, float seconds);

    /// Ends a drag of that length: turns a page for 100 points, and one more for each whole page dragged.
    void adjust(float distance);

private:
    bool press(const Touch& touch);
    void follow(const Touch& touch);
    void release();
    void performedAnimatedScroll();

    /// A vector's part on the view's axis, and the vector that runs that far on it.
    float onAxis(Vec2 vector) const;
    Vec2 alongAxis(float length) const;
    float pageExtent() const { return onAxis({pageSize_.width, pageSize_.height}); }

    Size pageSize_;
    int pageCount_ = 0;
    int currentIndex_ = 0;
    /// The offset on the axis at the latest touch-down.
    float startOffset_ = 0;
    bool released_ = false;
};

} // namespace velmira
