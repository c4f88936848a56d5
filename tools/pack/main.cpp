/*
 * Passes the two folders from the command line to the packer, then reports errors on stderr and
 * through exit code 1.
 */
#include "Packer.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv) {
    std::string sources;
    std::string destination;
    CLI::App app("Builds the game's content from its sources; see docs/content.md.");
    app.add_option("sources", sources, "The content folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("destination", destination, "Where the packed files go")->required();
    // Returns from main on bad arguments and on --help.
    CLI11_PARSE(app, argc, argv);

    const pack::Report report = pack::packContent(sources, destination);
    for (const std::string& error : report.errors)
        fmt::print(stderr, "error: {}\n", error);
    // No summary appears when no file was written or removed.
    if (!report.written.empty() || !report.removed.empty())
        fmt::print("pack: {} files written, {} removed\n", report.written.size(), report.removed.size());
    return report.errors.empty() ? 0 : 1;
}
