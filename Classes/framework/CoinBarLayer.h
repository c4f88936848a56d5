// The coin counter at the top of every scene. It redraws itself on notification::kRefreshCoinBar.
#pragma once

#include "Prelude.h"
#include "scene/Layer.h"

namespace engine {
class Label;
class SkeletonNode;
} // namespace engine

namespace velmira {

class CoinBarLayerDelegate {};

/// It waits above the screen until `viewEnter`.
class CoinBarLayer final : public Layer {
public:
    static CoinBarLayer* create() { return createAndInit<CoinBarLayer>(); }
    bool init() override;
    void onEnter() override;

    PROPERTY(CoinBarLayerDelegate*, CoinBarLayerDelegate, delegate_);

    /// Drops the counter into view.
    void viewEnter();
    /// Lifts the whole layer away, after which `viewEnter` does not bring it back.
    void viewOut();
    void viewAction(bool /*in*/) {}

    void refreshBar() { refreshUI(); }
    /// Shows the stored count, with a jingle and a burst of coins.
    void refreshUI();
    /// The bar's coin has been touched.
    void onGold();
    void playPSQ(std::string_view file, Vec2 position, int tag);
    void soundAction();

private:
    void buildContent();
    void showCount();
    void celebrate(std::string_view particles);

    Layer* content_ = nullptr;
    // Null until the bar has entered the stage.
    Label* label_ = nullptr;
    SkeletonNode* skeleton_ = nullptr;
};

} // namespace velmira
