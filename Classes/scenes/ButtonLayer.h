// The map's settings bar: a toggle in the corner that drops a panel with the home, music and rate buttons.
#pragma once

#include "framework/ButtonBar.h"

namespace velmira {

class ButtonLayerDelegate {};

class ButtonLayer final : public ButtonBar {
public:
    static ButtonLayer* create() { return createAndInit<ButtonLayer>(); }
    bool init() override;

    PROPERTY(ButtonLayerDelegate*, ButtonLayerDelegate, delegate_);

    /// Flies the toggle in, with the other buttons hidden under it.
    void viewEnter() { viewAction(true); }
    void viewAction(bool in) { viewLeftAction(in); }
    void viewLeftAction(bool in) { slideSettingsList(in); }

    /// What a button of the bar does, by its tag. The more-games case has no button on the map.
    void onBtn(Widget& sender) override;

private:
    void toggleSound();
};

} // namespace velmira
