// The option bar whose icons are buttons: a tap chooses an option, and a pet's voice praises the choice.
#pragma once

#include "controls/OptionBar.h"

namespace velmira {

/// An icon's tag is its option's number.
class ItemBarH final : public OptionBar {
public:
    static ItemBarH* create() { return createAndInit<ItemBarH>(); }
    ItemBarH();

    /// Celebrates the option that this bar has sold, and hands it to `itemCallBack`.
    void refershItemIcon() override;

private:
    Node* createIcon(DressOpt& option, const std::string& file) override;
    void playChoiceSound() override;
    void praise();

    bool voiceBusy_ = false;
};

} // namespace velmira
