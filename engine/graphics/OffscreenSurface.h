// A GL context that needs no display, for tests, benchmarks and tools.
#pragma once

#include "core/Ref.h"

#include <memory>

namespace engine {

class Image;

/// While it lives it is the screen: it sets Screen's frame size and announces the context to the engine.
class OffscreenSurface final {
public:
    /// In pixels. Throws std::runtime_error when there is no GL.
    OffscreenSurface(int width, int height);
    ~OffscreenSurface();

    /// What was drawn last, opaque.
    RefPtr<Image> read() const;

private:
    struct Window;

    std::unique_ptr<Window> window_;
    int width_;
    int height_;
};

} // namespace engine
