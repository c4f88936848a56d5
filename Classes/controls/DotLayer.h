// A row of dots, one for each page, in which the current page's stands out.
#pragma once

#include "framework/ParentLayer.h"

namespace velmira {

/// The first dot lies at the layer's origin. Pages count from 1.
class DotLayer final : public ParentLayer {
public:
    static constexpr float kSpacing = 20;
    /// A dot's tag is this plus its page.
    static constexpr int kDotTag = 100;

    static DotLayer* create() { return createAndInit<DotLayer>(); }
    /// Unlike a popup, it has no backdrop and hears no key.
    bool init() override { return true; }

    PROPERTY(Vec2, DotPoint, dotPoint_);

    /// Makes the dots afresh, with the first as the current one.
    void refreshPage(int count);
    void changePage(int page);

private:
    void changeOldDot();
    void changeNewDot();

    int page_ = 1;
    int dotCount_ = 0;
};

} // namespace velmira
