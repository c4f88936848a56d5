/*
 * Keeps one sprite per page, found by its tag, and moves the highlight by swapping pictures. page_
 * is the sole record of the highlighted dot, so the old dot is changed back before page_ is
 * replaced.
 */
#include "controls/DotLayer.h"

#include "scene/Sprite.h"

namespace velmira {
namespace {

constexpr std::string_view kPlainDot = "common/dot_1.png";
constexpr std::string_view kCurrentDot = "common/dot_2.png";

} // namespace

void DotLayer::refreshPage(int count) {
    // Runs on the old count, before it is replaced; otherwise a row that shrinks would leave dots
    // behind.
    for (int page = 1; page <= dotCount_; ++page)
        removeChildByTag(kDotTag + page);
    dotCount_ = count;
    for (int page = 1; page <= dotCount_; ++page) {
        Sprite* dot = Sprite::create(kPlainDot);
        dot->setPosition({kSpacing * (page - 1), 0});
        addChild(dot, 0, kDotTag + page);
    }
    // page_ may still name a page of the previous row; if that dot is gone, the lookup finds none
    // and only the first dot changes.
    changePage(1);
}

void DotLayer::changePage(int page) {
    changeOldDot();
    page_ = page;
    changeNewDot();
}

void DotLayer::changeOldDot() {
    if (auto* dot = childByTag<Sprite>(kDotTag + page_))
        dot->setPicture(kPlainDot);
}

void DotLayer::changeNewDot() {
    if (auto* dot = childByTag<Sprite>(kDotTag + page_))
        dot->setPicture(kCurrentDot);
}

} // namespace velmira
