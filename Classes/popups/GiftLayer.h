// The popup in which the child agrees to pay for a gift.
#pragma once

#include "framework/ParentLayer.h"

namespace velmira {

/// Set the price, call `displayUI`, then add it. It is for the opener to see that the coins are enough.
class GiftLayer final : public ParentLayer {
public:
    static constexpr int kCloseTag = 400;
    static constexpr int kOkTag = 500;

    static GiftLayer* create() { return createAndInit<GiftLayer>(); }
    bool init() override;

    PROPERTY(std::string, ModelName, modelName_);
    /// The price.
    PROPERTY(int, CoinNum, coinNum_);
    PROPERTY(Size, IconSize, iconSize_);

    void displayUI();

    /// Called once the coins have been taken, before the popup closes.
    std::function<void()> callBack;

private:
    void onBtn(Widget& sender) override;
};

} // namespace velmira
