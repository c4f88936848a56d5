/*
 * Turns a scroll pane into a pager: pages lie end to end on one axis, and a drag is measured as
 * the change of the offset between touch-down and lift. While the finger moves, the content
 * follows it; when it lifts, the distance decides the page to glide to.
 */
#include "test/PqPageView.h"

#include "core/Log.h"
#include "scene/Listener.h"
#include "test/PqPageViewDelegate.h"

#include <algorithm>

namespace velmira {
namespace {

constexpr float kTurningDistance = 100;
constexpr float kGlideSeconds = 0.15f;
constexpr std::string_view kScrollTimer = "performedAnimatedScroll";

} // namespace

bool PqPageView::init(Size viewSize, PqPageViewDelegate* delegate) {
    setContentSize(viewSize);
    delegate_ = delegate;
    if (log::check(delegate != nullptr, "delegate should not be NULL!"))
        pageSize_ = delegate->sizeForPerPage();

    TouchListener* listener = TouchListener::create();
    listener->onBegan = [this](Touch& touch) { return press(touch); };
    listener->onMoved = [this](Touch& touch) { follow(touch); };
    listener->onEnded = [this](Touch&) { release(); };
    addListener(listener);
    return true;
}

void PqPageView::addPage(Node* page) {
    // With pages 312 wide the third one, index 2, moves 624 along the axis, and the inner size
    // grows to 936.
    const Vec2 shift = alongAxis(pageCount_ * pageExtent());
    page->setPosition(page->position() + shift);
    addChild(page, page->localZ(), kPageTag + pageCount_);
    setInnerSize({shift.x + pageSize_.width, shift.y + pageSize_.height});
    ++pageCount_;
}

Node* PqPageView::getPageAtIndex(int index) const {
    return index >= 0 && index < pageCount_ ? childByTag(kPageTag + index) : nullptr;
}

void PqPageView::setContentOffset(Vec2 offset) {
    setOffset(offset);
    if (delegate_)
        delegate_->pageViewDidScroll(*this);
}

void PqPageView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    glideTo(offset, seconds);
    schedule(kScrollTimer, 0, [this] { performedAnimatedScroll(); });
}

void PqPageView::performedAnimatedScroll() {
    if (released_)
        unschedule(kScrollTimer);
    else if (delegate_)
        delegate_->pageViewDidScroll(*this);
}

void PqPageView::adjust(float distance) {
    if (std::abs(distance) >= kTurningDistance && pageExtent() > 0) {
        // On pages of 312, a drag of -130 goes one page on and one of -400 goes two; 90 is too
        // short and springs back. The test for an extent above 0 keeps the division valid when
        // there is no page size.
        const int pages = static_cast<int>(std::abs(distance) / pageExtent()) + 1;
        const int wanted = currentIndex_ + (distance < 0 ? pages : -pages);
        // The inner max keeps the upper bound from falling below 0 when there are no pages, which
        // clamp does not allow.
        currentIndex_ = std::clamp(wanted, 0, std::max(pageCount_ - 1, 0));
        if (pageChangedCallBack)
            pageChangedCallBack(*this);
    }
    setContentOffsetInDuration(alongAxis(-currentIndex_ * pageExtent()), kGlideSeconds);
}

bool PqPageView::press(const Touch& touch) {
    released_ = false;
    startOffset_ = onAxis(offset());
    if (!Rect({}, innerSize()).contains(toLocal(touch.location())))
        return false;
    // The rest of a glide would count as a drag, and turn the page again.
    setOffset(offset());
    return true;
}

void PqPageView::follow(const Touch& touch) {
    setContentOffset(alongAxis(startOffset_ + onAxis(touch.location() - touch.startLocation())));
}

void PqPageView::release() {
    // A touch that stops a glide without dragging measures 0, so the view goes on to the current
    // page instead of resting between two.
    adjust(onAxis(offset()) - startOffset_);
    released_ = true;
}

float PqPageView::onAxis(Vec2 vector) const {
    return direction() == Direction::Horizontal ? vector.x : vector.y;
}

Vec2 PqPageView::alongAxis(float length) const {
    return direction() == Direction::Horizontal ? Vec2{length, 0} : Vec2{0, length};
}

} // namespace velmira
