/*
 * Turns script text into typed settings and turns settings back into text for comparing. Values
 * travel as strings, and the parse in asNumber decides whether one counts as a number. The same
 * test picks the stored type, the kind of comparison and the text for an absent key.
 */
#include "Values.h"

#include "Words.h"
#include "core/Settings.h"

#include <fmt/core.h>

namespace playtest {
namespace {

using engine::Settings;

bool isBool(const std::string& text) {
    return text == "true" || text == "false";
}

template <class T>
bool holds(const std::string& key) {
    return std::get_if<T>(Settings::get().find(key)) != nullptr;
}

} // namespace

Comparison::Comparison(Words& words) {
    // Matches whole words, so `<` does not take the start of `<=`, and a relation needs a blank
    // after it.
    for (const char* relation : {"<", "<=", ">", ">="})
        if (words.take(relation))
            relation_ = relation;
    expected_ = words.word();
}

bool Comparison::holdsFor(const std::string& actual) const {
    const auto left = asNumber<double>(actual);
    const auto right = asNumber<double>(expected_);
    if (!left || !right)
        return relation_ == "=" && actual == expected_;
    // One sign stands for the outcome and is looked up in the relation: 3 against `<= 5` gives
    // `<`, 5 gives `=`, and both occur in `<=`.
    const char found = *left < *right ? '<' : *left > *right ? '>' : '=';
    return relation_.find(found) != std::string::npos;
}

void storeSetting(const std::string& key, const std::string& value) {
    Settings& settings = Settings::get();
    const auto whole = asNumber<int>(value);
    const auto real = asNumber<double>(value);
    if (isBool(value))
        settings.setBool(key, value == "true");
    else if (!real || holds<std::string>(key))
        settings.setString(key, value);
    else if (!whole || holds<double>(key))
        settings.setDouble(key, *real);
    else
        settings.setInt(key, *whole);
}

std::string settingAsText(const std::string& key, const std::string& like) {
    if (const Settings::Value* value = Settings::get().find(key))
        return std::visit([](const auto& held) { return fmt::format("{}", held); }, *value);
    return isBool(like) ? "false" : asNumber<double>(like) ? "0" : "";
}

} // namespace playtest
