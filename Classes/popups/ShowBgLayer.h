// Offers three backgrounds, tells its delegate which one was tapped, and closes.
#pragma once

#include "popups/Dialog.h"

namespace velmira {

class ShowBgDelegate;

class ShowBgLayer final : public Dialog {
public:
    static constexpr int kCloseTag = 100;
    /// A picture's tag is this plus its number.
    static constexpr int kChoiceTag = 200;

    static ShowBgLayer* create() { return createAndInit<ShowBgLayer>(); }
    static Scene* scene();

    /// It may be null, and must otherwise outlive the popup.
    PROPERTY(ShowBgDelegate*, ShowBgDelegate, delegate_);

private:
    void initLoad() override;
    void addCloseButton();
    void onBtn(Widget& sender) override;
};

} // namespace velmira
