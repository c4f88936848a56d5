// The loading animation, which closes over the whole screen and stays until it is told to open.
#pragma once

#include "Prelude.h"
#include "scene/Node.h"

namespace engine {
class SkeletonNode;
}

namespace velmira {

/// It places itself in the middle of the screen.
class LoadingCurtain final : public Node {
public:
    /// The screen is hidden this long after the start.
    static constexpr float kClosingSeconds = 1.5f;
    static constexpr float kOpeningSeconds = 1;

    static LoadingCurtain* create() { return createAndInit<LoadingCurtain>(); }
    bool init() override;

    /// Starts from fully closed, however far the closing had come.
    void open();

private:
    SkeletonNode* skeleton_ = nullptr;
};

} // namespace velmira
