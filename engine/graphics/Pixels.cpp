/*
 * Reads pixels back from the bound framebuffer. GL delivers the bottom row first, so rows are
 * swapped in pairs from the outside in.
 */
#include "graphics/Pixels.h"

#include "graphics/Image.h"

#include <GLES2/gl2.h>

namespace engine {

RefPtr<Image> readPixels(int width, int height, int pixelsPerPoint) {
    auto image = makeRef<Image>(width, height, kTransparent, pixelsPerPoint);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image->pixels().data());
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::ranges::swap_ranges(image->row(top), image->row(bottom));
    return image;
}

} // namespace engine
