// Reads a script into its commands, without the comments and with every `include` filled in.
#pragma once

#include <string>
#include <vector>

namespace playtest {

struct Line {
    std::string place; ///< "file:number", and the same for the lines that included it.
    std::string text;
};

using Script = std::vector<Line>;

/// "-" reads standard input. Throws a Failure when a file cannot be read.
Script readScript(const std::string& file);

} // namespace playtest
