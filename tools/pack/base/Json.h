#pragma once

#include "base/Colour.h"
#include "base/Files.h"

#include <variant>

namespace pack {

/// A value of a JSON source that knows where it was written, and throws a SourceError when it is misread.
class Json final {
public:
    using List = std::vector<Json>;

    static Json load(const fs::path& file);

    /// The file and the way to this value in it.
    const std::string& where() const { return where_; }
    /// This value's key in the object that holds it.
    const std::string& key() const { return key_; }

    bool isText() const { return std::holds_alternative<std::string>(scalar_); }
    bool isNumber() const { return std::holds_alternative<double>(scalar_); }

    bool flag() const;
    double number() const;
    const std::string& text() const;
    Colour colour() const;
    /// A list of exactly `count` numbers, or of any length for 0.
    std::vector<double> numbers(size_t count = 0) const;
    const List& items() const;
    /// An object's values, as they were written.
    const List& members() const;

    const Json* find(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    bool flag(std::string_view key, bool otherwise) const;
    double number(std::string_view key, double otherwise) const;
    std::string text(std::string_view key, const std::string& otherwise) const;
    /// The items or members under a key, which may be absent.
    const List& items(std::string_view key) const;
    const List& members(std::string_view key) const;

    /// Refuses an object that has any other key.
    void allowOnly(const std::vector<std::string>& keys) const;

    /// Lays `other` over this: objects merge key by key, lists of objects are appended, the rest is replaced.
    void merge(const Json& other);
    /// Replaces a piece of every text and key.
    void substitute(const std::string& from, const std::string& to);
    /// The whole value as one text, for hashing.
    std::string dump() const;

private:
    enum class Kind { Scalar, List, Object };
    friend struct JsonConverter;

    template <typename T>
    const T& scalar(const char* expected) const;

    std::string where_;
    std::string key_;
    Kind kind_ = Kind::Scalar;
    std::variant<std::monostate, bool, double, std::string> scalar_;
    List children_;
};

} // namespace pack
