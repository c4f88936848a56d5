// The values that scripts write: true, false, a number or a text.
#pragma once

#include <string>

namespace playtest {

class Words;

/// A value, perhaps after one of `<`, `<=`, `>` and `>=`. Numbers compare as numbers.
class Comparison final {
public:
    explicit Comparison(Words& words);

    const std::string& expected() const { return expected_; }
    bool holdsFor(const std::string& actual) const;

private:
    std::string relation_ = "=";
    std::string expected_;
};

/// Stores the value as the type that it looks like; a key that holds a double or a text stays one.
void storeSetting(const std::string& key, const std::string& value);
/// An absent key reads as the game would read it, if it asked for the type that `like` has.
std::string settingAsText(const std::string& key, const std::string& like);

} // namespace playtest
