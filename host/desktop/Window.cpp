#include "desktop/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

namespace desktop {
namespace {

constexpr const char* kTitle = "Pet Velmira";

[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// For the life of the process: unloading the drivers would only leak what their globals hold.
void startVideo() {
    // Left to itself SDL falls back to a driver that shows nothing, and the game would run unseen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // A finger must not count a second time as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        fail("there is no display");
    SDL_StopTextInput();

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_LoadLibrary(nullptr);
}

} // namespace

Window::Window(engine::Size size, bool fullscreen) {
    startVideo();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE);
    // A window grows to the full screen only after a while, but the game fits itself to its first size.
    if (SDL_DisplayMode screen; fullscreen && SDL_GetDesktopDisplayMode(0, &screen) == 0)
        size = {static_cast<float>(screen.w), static_cast<float>(screen.h)};

    window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height), flags);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_)
        fail("there is no OpenGL ES 2");
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

engine::Size Window::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

engine::Vec2 Window::mouseToPixel(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return fingerToPixel((x + 0.5f) / width, (y + 0.5f) / height);
}

engine::Vec2 Window::fingerToPixel(float x, float y) const {
    return pixelSize().pointAt({x, 1 - y});
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

} // namespace desktop
