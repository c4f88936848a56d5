// velmira: the game in a desktop window.
#include "Driver.h"
#include "desktop/Console.h"
#include "desktop/Folders.h"
#include "desktop/GameLoop.h"
#include "desktop/Window.h"

#include <CLI/CLI.hpp>

namespace {

namespace driver = velmira::driver;
using namespace desktop;

struct Options {
    std::string size = "1136x640";
    std::string data;
    bool fullscreen = false;
};

// With --data, saves and photos share the one given folder; without it, each goes to its own
// default place.
JavaHost::Folders chooseFolders(const Options& options) {
    if (options.data.empty())
        return {folders::content(), folders::saves(), folders::pictures()};
    return {folders::content(), options.data, options.data};
}

// Locals are destroyed in reverse order: the Java host stops while its delegate, the loop, still
// exists, and the window with its GL context goes last.
void play(const Options& options) {
    Window window(parseSize(options.size), options.fullscreen);
    const auto folders = chooseFolders(options);
    std::filesystem::create_directories(folders.data);

    driver::load(folders.content, folders.data);
    if (!driver::openAudio())
        engine::log::info("there is no audio device; playing silently");
    GameLoop loop(window);
    // Comes after the window and the audio, as JavaMachine requires. The result may be null; it is
    // held only to keep the services running during the loop.
    const auto javaHost = JavaHost::start(folders, loop);

    if (!driver::surfaceCreated(window.pixelSize()))
        throw std::runtime_error("the game did not start");
    loop.run();
    driver::shutDown();
}

} // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App app(
        "Pet Velmira, a pet-care game for young children. The mouse is a finger and Escape goes back.");
    app.add_option("--size", options.size, "The window's size")->type_name("WxH")->capture_default_str();
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_option("--data", options.data, "Keep saves and photos in this folder")->type_name("DIR");
    // Returns from main by itself for --help or a bad argument, before a window opens.
    CLI11_PARSE(app, argc, argv);

    engine::log::setSink(printQuietly);
    silenceAlsa();
    play(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "velmira: {}\n", error.what());
    return EXIT_FAILURE;
}
