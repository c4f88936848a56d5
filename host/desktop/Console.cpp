#include "desktop/Console.h"

#include "3rdparty_depends/jni/JavaCall.h"

#include <sstream>

#include <dlfcn.h>

namespace desktop {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

void dropAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                   const char* /*format*/, ...) {}

} // namespace

engine::Size parseSize(const std::string& text) {
    std::istringstream input(text);
    int width = 0;
    int height = 0;
    char cross = 0;
    const bool parsed = input >> width >> cross >> height && cross == 'x' && input.eof();
    if (!parsed || std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide)
        throw std::runtime_error(fmt::format("'{}' is not a size such as 1136x640, with sides from {} to {}",
                                             text, kShortestSide, kLongestSide));
    return {static_cast<float>(width), static_cast<float>(height)};
}

void printQuietly(engine::log::Level level, std::string_view tag, std::string_view text) {
    engine::log::print(tag == velmira::java::kLogTag ? engine::log::Level::Debug : level, tag, text);
}

void silenceAlsa() {
    // SDL may or may not use the library, so the game does not link it. It stays loaded, to keep the handler.
    if (void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY))
        if (void* setHandler = ::dlsym(alsa, "snd_lib_error_set_handler"))
            reinterpret_cast<int (*)(decltype(&dropAlsaError))>(setHandler)(dropAlsaError);
}

} // namespace desktop
