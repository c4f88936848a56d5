// Shows the paged view at work, on eleven numbered coins.
#pragma once

#include "scene/Layer.h"
#include "test/PqPageViewDelegate.h"

namespace engine {
class Scene;
}

namespace velmira {

class HelloWorld final : public Layer, public PqPageViewDelegate {
public:
    static HelloWorld* create() { return createAndInit<HelloWorld>(); }
    static Scene* createScene();

    bool init() override;
    Size sizeForPerPage() override;

    PqPageView* pageView() const { return pageView_; }

private:
    void addPages();

    PqPageView* pageView_ = nullptr;
};

} // namespace velmira
