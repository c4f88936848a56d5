// The firework show's pause button, and the restart and map buttons that slide out from under it.
#pragma once

#include "Prelude.h"
#include "scene/Node.h"

namespace engine {
class Button;
class Widget;
} // namespace engine

namespace velmira {

/// Add it at the scene's origin.
class FireworkPauseMenu final : public Node {
public:
    static constexpr int kPauseTag = 100;
    static constexpr int kRestartTag = 101;
    static constexpr int kMapTag = 102;

    static FireworkPauseMenu* create() { return createAndInit<FireworkPauseMenu>(); }
    bool init() override;

    /// Slides the buttons out or back in, as a tap on the pause button does.
    void setOpen(bool open);

    /// Told to pause the show, or to let it go on, once the buttons have come to rest.
    std::function<void(bool paused)> onPauseChanged;

private:
    Button* addButton(const std::string& picture, int z, int tag);
    void onBtn(Widget& sender);
    void settle();

    Button* pause_ = nullptr;
    Button* restart_ = nullptr;
    Button* map_ = nullptr;
    bool isPause_ = false;
};

} // namespace velmira
