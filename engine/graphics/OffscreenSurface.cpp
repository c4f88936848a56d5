/*
 * Opens an invisible SDL window with an OpenGL ES 2 context and makes it the engine's screen. The
 * constructor loads the driver, sets the attributes, creates window and context, and then
 * announces them; read() copies the default framebuffer back.
 */
#include "graphics/OffscreenSurface.h"

#include "core/Screen.h"
#include "graphics/GlContext.h"
#include "graphics/Image.h"
#include "graphics/Pixels.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <stdexcept>

namespace engine {
namespace {

/// The GL driver stays loaded for the life of the process: unloading it would leak what its globals hold.
bool loadDriver() {
    // Being static, this runs once, and a failure is remembered as well. The ES profile is set
    // before the library is loaded, so that the loader can take it into account.
    static const bool loaded =
        SDL_VideoInit("offscreen") == 0 &&
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES) == 0 &&
        SDL_GL_LoadLibrary(nullptr) == 0;
    return loaded;
}

} // namespace

struct OffscreenSurface::Window {
    Window() = default;
    Window(const Window&) = delete;

    // The context goes before the window it was created for.
    ~Window() {
        if (context)
            SDL_GL_DeleteContext(context);
        if (window)
            SDL_DestroyWindow(window);
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

OffscreenSurface::OffscreenSurface(int width, int height)
    : window_(std::make_unique<Window>()), width_(width), height_(height) {
    // SDL would otherwise catch the signals that are meant to end the tool.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (loadDriver()) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr bits :
             {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
            SDL_GL_SetAttribute(bits, 8);
        window_->window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL);
    }
    if (window_->window)
        window_->context = SDL_GL_CreateContext(window_->window);
    // window_ is already a complete member, so throwing here still destroys a window that was
    // made.
    if (!window_->context)
        throw std::runtime_error(std::string("no offscreen GL context: ") + SDL_GetError());

    Screen::get().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    gl::contextCreated();
}

OffscreenSurface::~OffscreenSurface() {
    // This body runs before window_ is destroyed, so the engine stops using GL while the context
    // still exists.
    gl::contextEnding();
}

RefPtr<Image> OffscreenSurface::read() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    auto image = readPixels(width_, height_, 1);
    for (Color& pixel : image->pixels())
        pixel.a = 255;
    return image;
}

} // namespace engine
