// Says which activity follows the one in GoScene, and offers to close, to head for the map or to go on.
#pragma once

#include "popups/Dialog.h"

namespace velmira {

/// Only the first tap counts. The map and next buttons note the new target in GoScene and leave it open.
class DialogGoLayer final : public Dialog {
public:
    static constexpr int kCloseTag = 0;
    static constexpr int kMapTag = 10;
    static constexpr int kNextTag = 20;

    static DialogGoLayer* create() { return createAndInit<DialogGoLayer>(); }
    static Scene* scene();

    void onEnter() override;

private:
    void initLoad() override;
    void onBtn(Widget& sender) override;

    Label* contentLabel_ = nullptr;
};

} // namespace velmira
