/*
 * Keeps settings in memory and mirrors them in a JSON file. The first get loads the file, set only
 * marks the store as changed, and the disk is not touched again until flush, which writes the
 * whole map. discard flushes too, and empties the store only if that succeeds.
 */
#include "core/Settings.h"

#include "core/Files.h"
#include "core/Log.h"
#include "core/Singleton.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>

#include <cmath>

namespace engine {
namespace {

struct ValueWriter {
    rapidjson::PrettyWriter<rapidjson::StringBuffer>& json;

    void operator()(bool value) const { json.Bool(value); }
    void operator()(int value) const { json.Int(value); }
    // JSON has no infinity or NaN, and the writer would refuse them and leave the key without a
    // value, so they are stored as 0.
    void operator()(double value) const { json.Double(std::isfinite(value) ? value : 0.0); }
    void operator()(const std::string& value) const { json.String(value.data(), value.size()); }
};

} // namespace

Settings& Settings::get() {
    auto& settings = immortal<Settings>();
    // load sets the path before it reads, so a missing or damaged file is not tried again on each
    // call.
    if (settings.path_.empty())
        settings.load();
    return settings;
}

void Settings::discard() {
    auto& settings = immortal<Settings>();
    // This clears the path too, which makes the next get load again. The object itself stays, so
    // references to it remain valid.
    if (settings.flush())
        settings = {};
}

template <class T>
T Settings::read(std::string_view key) const {
    // get_if gives null both for a null pointer and for another type. Nothing is converted:
    // getDouble on a stored int reads 0.0.
    const T* value = std::get_if<T>(find(key));
    return value ? *value : T{};
}

bool Settings::getBool(std::string_view key) const {
    return read<bool>(key);
}

int Settings::getInt(std::string_view key) const {
    return read<int>(key);
}

double Settings::getDouble(std::string_view key) const {
    return read<double>(key);
}

std::string Settings::getString(std::string_view key) const {
    return read<std::string>(key);
}

const Settings::Value* Settings::find(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : &entry->second;
}

void Settings::set(std::string_view key, Value value) {
    // Variants are equal only when type and value both match, so int 1 over `true` counts as a
    // change.
    if (const Value* old = find(key); old && *old == value)
        return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_ = true;
}

bool Settings::flush() {
    if (!changed_)
        return true;

    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter json(text);
    json.StartObject();
    for (const auto& [key, value] : values_) {
        json.Key(key.data(), key.size());
        std::visit(ValueWriter{json}, value);
    }
    json.EndObject();

    const std::error_code error = Files::writeAtomically(path_, {text.GetString(), text.GetSize()});
    // A run of failures is logged once; a successful write clears the flag, so a later failure is
    // logged again.
    if (error && !failing_)
        log::error("cannot save {}: {}", path_, error.message());
    changed_ = failing_ = static_cast<bool>(error);
    return !error;
}

void Settings::load() {
    auto& files = Files::get();
    path_ = files.writablePath() + std::string(kFileName);
    const auto text = files.exists(path_) ? files.read(path_) : std::nullopt;
    if (!text)
        return;

    rapidjson::Document json;
    // The iterative parser does not recurse, so deep nesting cannot exhaust the call stack. Full
    // precision lets doubles come back as they were saved.
    json.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag>(text->data(),
                                                                                    text->size());
    if (json.HasParseError() || !json.IsObject()) {
        files.reportBad(path_, "not a settings file; starting afresh");
        return;
    }
    for (int i = 0; i < static_cast<int>(json.MemberCount()); ++i) {
        const auto& [name, value] = json.MemberBegin()[i];
        const std::string key(name.GetString(), name.GetStringLength());
        // IsInt is asked before IsNumber, so whole numbers that fit stay ints and larger ones
        // become doubles. Nulls, arrays and objects are skipped, and the next write drops them
        // from the file.
        if (value.IsBool())
            values_[key] = value.GetBool();
        else if (value.IsInt())
            values_[key] = value.GetInt();
        else if (value.IsNumber())
            values_[key] = value.GetDouble();
        else if (value.IsString())
            values_[key] = std::string(value.GetString(), value.GetStringLength());
    }
}

} // namespace engine
