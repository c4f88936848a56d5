// Whoever gives a paged view the size of its pages, and may want to hear it scroll.
#pragma once

#include "Prelude.h"

namespace velmira {

class PqPageView;

class PqPageViewDelegate {
public:
    /// Asked once, when the view is made.
    virtual Size sizeForPerPage() = 0;
    virtual void pageViewDidScroll(PqPageView& /*view*/) {}

protected:
    ~PqPageViewDelegate() = default;
};

} // namespace velmira
