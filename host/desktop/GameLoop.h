// Runs the game in a window: hands it the player's input and keeps its frame rate.
#pragma once

#include "desktop/Fingers.h"
#include "desktop/JavaHost.h"

#include <chrono>

union SDL_Event;
struct SDL_WindowEvent;

namespace desktop {

class Window;

class GameLoop final : public JavaHost::Delegate {
public:
    explicit GameLoop(Window& window) : window_(window) {}

    /// Returns when the window is closed or the player leaves the game.
    void run();

    void alert(const std::string& message) override;
    void openUrl(const std::string& address) override;
    void setMultiTouch(bool enabled) override { fingers_.setMultiTouch(enabled); }

private:
    using Clock = std::chrono::steady_clock;

    void frame();
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleMouseButton(engine::TouchPhase phase, const SDL_Event& event);
    void handleFinger(engine::TouchPhase phase, const SDL_Event& event);
    void setMinimised(bool minimised);

    Window& window_;
    Fingers fingers_;
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point nextFrame_ = lastFrame_;
    bool minimised_ = false;
    bool closed_ = false;
};

} // namespace desktop
