/*
 * Turns a script into one flat list of lines. Each line loses its comment, has its `$1`, `$2` and
 * so on filled in, and is then either kept or, if it is an `include`, replaced by the lines of
 * that file through recursion.
 */
#include "Script.h"

#include "Words.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <iostream>

namespace playtest {
namespace {

constexpr int kDeepestInclude = 8;

struct Source {
    std::filesystem::path file;
    std::vector<std::string> arguments = {};
    // Goes at the end of each place, and so grows with the depth: "c:3 from b:2 from a:1".
    std::string includedFrom = {};
    int depth = 0;
};

std::string withoutComment(std::string line) {
    // The quote that is open, or 0. Only the same character closes it, so an apostrophe within
    // double quotes does nothing and a quoted # stays.
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!quote && line[i] == '#')
            return line.substr(0, i);
        if (line[i] == quote)
            quote = 0;
        else if (!quote && (line[i] == '"' || line[i] == '\''))
            quote = line[i];
    }
    return line;
}

std::string withArguments(std::string line, const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string name = fmt::format("${}", i + 1);
        // The search goes on behind the inserted text, or an argument that contains its own `$1`
        // would be replaced for ever.
        for (auto at = line.find(name); at != std::string::npos;
             at = line.find(name, at + arguments[i].size()))
            line.replace(at, name.size(), arguments[i]);
    }
    return line;
}

Source includedBy(const Source& outer, const std::string& place, Words words) {
    if (outer.depth == kDeepestInclude || words.atEnd())
        throw Failure(place + ": this include names no file, or never ends");
    // The path is relative to the including file, not to the working directory.
    Source inner{outer.file.parent_path() / words.word(), {}, " from " + place, outer.depth + 1};
    while (!words.atEnd())
        inner.arguments.push_back(words.word());
    return inner;
}

void append(Script& script, const Source& source) {
    std::ifstream file(source.file);
    std::istream& input = source.file == "-" ? std::cin : file;
    // A directory may open like a file and fail only when read, so it is asked about separately.
    if (!input || std::filesystem::is_directory(source.file))
        throw Failure(fmt::format("cannot read {}{}", source.file.string(), source.includedFrom));

    int number = 0;
    for (std::string line; std::getline(input, line);) {
        // The comment goes first, so a # within an argument cannot cut the line short.
        const std::string text = withArguments(withoutComment(line), source.arguments);
        const std::string place =
            fmt::format("{}:{}{}", source.file.filename().string(), ++number, source.includedFrom);
        if (Words words(text); words.take("include"))
            append(script, includedBy(source, place, words));
        else if (!words.atEnd())
            script.push_back({place, text});
    }
}

} // namespace

Script readScript(const std::string& file) {
    Script script;
    append(script, {file});
    return script;
}

} // namespace playtest
