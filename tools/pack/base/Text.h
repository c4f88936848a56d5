#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pack {

/// The pieces between any of the separators, trimmed, without the empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

std::string replaceAll(std::string text, std::string_view from, std::string_view to);

/// Empty unless the whole word is a finite number.
std::optional<double> toNumber(std::string_view word);

/// The line, counted from 1, on which a byte of the text lies.
size_t lineAt(std::string_view text, size_t offset);

} // namespace pack
