// The game's window and its OpenGL ES 2 context.
#pragma once

#include "core/Geometry.h"

struct SDL_Window;

namespace desktop {

class Window final {
public:
    /// Throws std::runtime_error when there is no display or no GL.
    Window(engine::Size size, bool fullscreen);
    Window(const Window&) = delete;
    ~Window();

    engine::Size pixelSize() const;
    /// A place given in the window's own units from its upper left, as a pixel from its lower left.
    engine::Vec2 mouseToPixel(int x, int y) const;
    /// The same for a place given in fractions of the window.
    engine::Vec2 fingerToPixel(float x, float y) const;

    void present();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace desktop
