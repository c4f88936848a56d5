/*
 * Lets a test write sources, pack them and look at the pixels that come out. Both folders last for
 * the whole test, so a second build finds the results of the first and shows what is done anew.
 * build() expects no errors, while tryBuild() leaves them to the caller.
 */
#pragma once

#include "Packer.h"
#include "base/Files.h"
#include "support/Support.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

/// A content folder to write sources into, and the pack that is built from it.
class PackFixture : public testing::Test {
protected:
    /// A packed picture's size and pixels.
    struct Picture {
        std::shared_ptr<SDL_Surface> surface;

        std::pair<int, int> size() const { return {surface->w, surface->h}; }

        /// 0xRRGGBBAA, from the top left.
        uint32_t at(int x, int y) const {
            // The pitch counts bytes and a pixel takes 4, so dividing by 4 gives the step to the
            // next row, padding included.
            return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
        }
    };

    void write(const std::string& name, const std::string& text) { sources_.write(name, text); }

    void writeSheet(const std::string& name, const std::string& elements) {
        write("art/" + name, "<svg xmlns='http://www.w3.org/2000/svg'>\n" + elements + "</svg>");
    }

    pack::Report tryBuild() { return pack::packContent(sources_.path(), packed_.path()); }

    pack::Report build() {
        pack::Report report = tryBuild();
        EXPECT_THAT(report.errors, testing::IsEmpty());
        return report;
    }

    Picture picture(const std::string& name) const {
        const std::shared_ptr<SDL_Surface> loaded(IMG_Load((packed_.path() + name).c_str()), SDL_FreeSurface);
        if (!loaded)
            throw std::runtime_error(name + " was not packed");
        // Whatever format the file had, the conversion gives the one layout that at() relies on.
        return {{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA8888, 0), SDL_FreeSurface}};
    }

    support::TempDir sources_;
    support::TempDir packed_;
};
