// A message with OK and perhaps Cancel. The game uses it to ask whether to quit.
#pragma once

#include "popups/Dialog.h"

namespace engine {
class Label;
}

namespace velmira {

class DialogDelegate;
class ParentScene;

/// Set the type and the number of buttons (1 is OK alone) before adding it.
class DialogLayer final : public Dialog {
public:
    /// The type whose OK ends the game.
    static constexpr int kQuitQuestion = 1;
    /// The type whose OK goes to the delegate.
    static constexpr int kDelegatesQuestion = 10;
    static constexpr int kOkTag = 10;
    static constexpr int kCancelTag = 11;

    static DialogLayer* create() { return createAndInit<DialogLayer>(); }
    static Scene* scene();
    /// Opens the quit question over the scene, unless a popup is open there.
    static void askToQuit(ParentScene& scene);
    void onEnter() override;

    PROPERTY(DialogDelegate*, DialogDelegate, delegate_);

private:
    void initLoad() override;
    void onBtn(Widget& sender) override;
    void accept();

    Label* contentLabel_ = nullptr;
};

} // namespace velmira
