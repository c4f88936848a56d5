// Tells the child that the coins do not cover a price.
#pragma once

#include "popups/Dialog.h"

namespace velmira {

class DialogNoCoinLayer final : public Dialog {
public:
    static constexpr int kOkTag = 10;

    static DialogNoCoinLayer* create() { return createAndInit<DialogNoCoinLayer>(); }
    static Scene* scene();

private:
    void initLoad() override;
    void onBtn(Widget& sender) override;
};

} // namespace velmira
