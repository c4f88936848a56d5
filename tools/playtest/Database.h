// A script's own way into the player's copy of the content database.
#pragma once

#include <string>

namespace playtest::database {

/// Runs the statements and gives the first value that they yield, as text; "none" when there is no row.
/// Throws a Failure when one of them fails.
std::string firstValue(const std::string& statements);

} // namespace playtest::database
