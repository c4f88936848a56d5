// An iris: a picture that covers the screen but for a paw-shaped hole, which grows or shrinks.
#pragma once

#include "framework/BankLayer.h"

namespace velmira {

/// Like every BankLayer it takes all touches.
class LoadingAni final : public BankLayer {
public:
    static LoadingAni* create() { return createAndInit<LoadingAni>(); }
    static Scene* scene();

    /// True closes the iris, which then stays; false opens it, and the layer removes itself.
    PROPERTY(bool, IsOut, isOut_);

    /// Builds the picture and starts the move.
    void displayUI();
};

} // namespace velmira
