// playtest: plays a script against the real game, without a window. See docs/playtest.md.
#include "Run.h"
#include "Words.h"
#include "desktop/Console.h"
#include "desktop/Folders.h"

#include <CLI/CLI.hpp>

namespace {

namespace fs = std::filesystem;
using namespace playtest;

bool runInTemporaryFolder(const Script& script, Options options, std::int64_t clock) {
    // The name must be a writable string, because mkdtemp replaces the six X in place and the
    // result is the path to use.
    std::string folder = fs::temp_directory_path() / "playtest-XXXXXX";
    if (!::mkdtemp(folder.data()))
        throw Failure("cannot make a temporary folder");
    // Options came by value, so the caller's copy keeps its empty data folder.
    options.data = folder;
    const bool passed = run(script, options, clock);
    fs::remove_all(folder);
    return passed;
}

} // namespace

// The try block spans the whole body, so a bad size, clock or script and a Failure from the run
// all end as one message on stderr and a failing exit code.
int main(int argc, char** argv) try {
    Options options;
    options.content = desktop::folders::content();
    std::string size = "960x640";
    std::string clock = "2026-03-05 10:00";
    std::string file;

    CLI::App app(
        "Plays a script against the real game, without a window. docs/playtest.md lists the commands.");
    // Must come before the options are added, since they copy these defaults on creation. The help
    // then shows the values that the variables hold at that point, such as 960x640.
    app.option_defaults()->always_capture_default();
    app.add_option("--size", size, "The screen, in pixels")->type_name("WxH");
    app.add_option("--data", options.data, "Saves and photos; a temporary folder without it")
        ->type_name("DIR");
    app.add_option("--content", options.content, "The packed content")->type_name("DIR");
    app.add_option("--shots", options.shots, "Where `shot` puts its pictures")->type_name("DIR");
    app.add_option("--clock", clock, "The local time at launch");
    app.add_option("--seed", options.seed, "For the game's random numbers and the monkey's");
    app.add_flag("--no-host", options.withoutHost, "Start no Java VM");
    app.add_flag("--audio", options.withAudio, "Decode and play the sound");
    app.add_flag("--trace-coins", options.tracesCoins, "Print the coins after each frame that changed them");
    app.add_option("SCRIPT", file, "The script; - reads standard input")->required();
    // Fills the variables bound above, so they are read only after it. It returns from main by
    // itself on `--help` or on arguments that do not parse.
    CLI11_PARSE(app, argc, argv);

    options.size = desktop::parseSize(size);
    // Uses the script's own time reader, so a clock that does not fit the format throws before the
    // script is read.
    const std::int64_t start = Words(clock).localTime();
    const Script script = readScript(file);
    if (options.data.empty())
        return runInTemporaryFolder(script, options, start) ? EXIT_SUCCESS : EXIT_FAILURE;
    fs::create_directories(options.data);
    return run(script, options, start) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
}
