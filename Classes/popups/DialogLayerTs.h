// A banner with a tip, which rises from below the screen, sinks again and is gone after three and a half
// seconds.
#pragma once

#include "popups/Dialog.h"

namespace velmira {

/// It has no buttons, and taps do not shorten it.
class DialogLayerTs final : public Dialog {
public:
    static DialogLayerTs* create() { return createAndInit<DialogLayerTs>(); }
    static Scene* scene();

private:
    void initLoad() override;
    void showAni();
    void showEnd();
};

} // namespace velmira
