// The seven-day reward: shows the week with today marked, and pays today's coins when they are collected.
#pragma once

#include "framework/ParentLayer.h"

namespace velmira {

class DailyLayerDelegate {};

/// It knows no dates: whoever opens it has decided that a reward is due.
class DailyLayer final : public ParentLayer {
public:
    static DailyLayer* create() { return createAndInit<DailyLayer>(); }

    PROPERTY(DailyLayerDelegate*, DailyLayerDelegate, delegate_);
    PROPERTY(std::string, ModelName, modelName_);
    PROPERTY(Size, IconSize, iconSize_);

    /// Builds the panel; call it once, before adding the popup.
    void displayUI();
    void refreshUI() {}
    void onGold() {}
    void onIcon(Widget& sender, TouchPhase phase);

    void onEnter() override;

private:
    void onBtn(Widget& sender) override;
    void fadeAway();

    Sprite* panel_ = nullptr;
};

} // namespace velmira
