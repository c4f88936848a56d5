/*
 * Runs the game on the calling thread: each round handles the waiting SDL events, then updates,
 * draws and presents one frame. Mouse and finger events reach the driver by way of `Fingers`,
 * other events directly. While the window is minimised no frames are made and the loop sleeps
 * until an event comes. It ends once the window is closed or the driver wants to quit.
 */
#include "desktop/GameLoop.h"

#include "Driver.h"
#include "core/Log.h"
#include "desktop/AlertBanner.h"
#include "desktop/Window.h"

#include <SDL.h>

#include <thread>

namespace desktop {

namespace driver = velmira::driver;
using engine::TouchPhase;
using Seconds = std::chrono::duration<float>;

void GameLoop::run() {
    while (!closed_ && !driver::wantsToQuit()) {
        SDL_Event event;
        // Blocks only while minimised. The event it returns has left the queue, so it is handled
        // here before the others are polled.
        if (minimised_ && SDL_WaitEvent(&event))
            handle(event);
        while (SDL_PollEvent(&event))
            handle(event);
        // Asked again, since the events just handled may have minimised or restored the window.
        if (!minimised_)
            frame();
    }
}

void GameLoop::alert(const std::string& message) {
    showAlertBanner(message);
}

// The thread is detached and may outlive this call, so it holds its own copy of the address.
void GameLoop::openUrl(const std::string& address) {
    // Starting a browser can take a while.
    std::thread([address] {
        if (SDL_OpenURL(address.c_str()) != 0)
            engine::log::warning("cannot open {}: {}", address, SDL_GetError());
    }).detach();
}

void GameLoop::frame() {
    const auto now = Clock::now();
    driver::update(Seconds(now - std::exchange(lastFrame_, now)).count());
    driver::draw();
    window_.present();

    // Not every display makes `present` wait. A late frame is not made up for.
    const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(driver::frameInterval()));
    // With an interval of 20 ms, a frame done in 5 waits for the other 15. One that takes 30 moves
    // the schedule up to now and does not wait, so the frames after it are not hurried.
    nextFrame_ = std::max(nextFrame_ + interval, Clock::now());
    std::this_thread::sleep_until(nextFrame_);
}

void GameLoop::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        closed_ = true;
        break;
    case SDL_WINDOWEVENT:
        return handleWindowEvent(event.window);
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE)
            driver::backKey();
        break;
    case SDL_MOUSEBUTTONDOWN:
        return handleMouseButton(TouchPhase::Began, event);
    case SDL_MOUSEBUTTONUP:
        return handleMouseButton(TouchPhase::Ended, event);
    // Motion is reported with no button held too; `Fingers` drops it then, because the mouse is
    // not down.
    case SDL_MOUSEMOTION:
        return fingers_.handle(TouchPhase::Moved, Fingers::kMouse,
                               window_.mouseToPixel(event.motion.x, event.motion.y));
    case SDL_FINGERDOWN:
        return handleFinger(TouchPhase::Began, event);
    case SDL_FINGERMOTION:
        return handleFinger(TouchPhase::Moved, event);
    case SDL_FINGERUP:
        return handleFinger(TouchPhase::Ended, event);
    default:
        break;
    }
}

void GameLoop::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return setMinimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return setMinimised(false);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The size is asked of the window because the event gives it in screen units, which can
        // differ from pixels on a dense display.
        return driver::surfaceResized(window_.pixelSize());
    default:
        break;
    }
}

void GameLoop::handleMouseButton(TouchPhase phase, const SDL_Event& event) {
    // The other buttons never put the mouse down, so they cannot start or end a touch.
    if (event.button.button == SDL_BUTTON_LEFT)
        fingers_.handle(phase, Fingers::kMouse, window_.mouseToPixel(event.button.x, event.button.y));
}

void GameLoop::handleFinger(TouchPhase phase, const SDL_Event& event) {
    // A touch pad reports fingers too, but they only steer the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
        fingers_.handle(phase, event.tfinger.fingerId,
                        window_.fingerToPixel(event.tfinger.x, event.tfinger.y));
}

void GameLoop::setMinimised(bool minimised) {
    minimised_ = minimised;
    if (minimised) {
        driver::pause();
        fingers_.forgetAll();
    } else {
        driver::resume();
    }
}

} // namespace desktop
