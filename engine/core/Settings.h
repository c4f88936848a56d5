// The key-value store for small state that outlives a launch, kept in the writable directory.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// A key that is absent, or holds another type, reads as false, 0, 0.0 or the empty text.
class Settings final {
public:
    using Value = std::variant<bool, int, double, std::string>;

    static constexpr std::string_view kFileName = "settings.json";

    /// The store, read from its file on first use.
    static Settings& get();

    /// Flushes the store and forgets it; the next `get` reads the file again. Values that could not be
    /// written stay in memory.
    static void discard();

    bool getBool(std::string_view key) const;
    int getInt(std::string_view key) const;
    double getDouble(std::string_view key) const;
    std::string getString(std::string_view key) const;
    /// Null when the key is absent.
    const Value* find(std::string_view key) const;

    void setBool(std::string_view key, bool value) { set(key, value); }
    void setInt(std::string_view key, int value) { set(key, value); }
    void setDouble(std::string_view key, double value) { set(key, value); }
    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }
    void set(std::string_view key, Value value);

    /// Replaces the file if anything has changed. A failure is logged, and the next flush tries again.
    bool flush();

private:
    void load();
    template <class T>
    T read(std::string_view key) const;

    std::map<std::string, Value, std::less<>> values_;
    std::string path_; ///< Empty until the file has been read.
    bool changed_ = false;
    bool failing_ = false;
};

} // namespace engine
