/*
 * Wraps RapidJSON's streaming writer so that nesting follows callbacks. A body runs between the
 * opening and the closing bracket and writes to the same writer, so calls must come in document
 * order: inside an object, a key and then one value, list or object. Numbers go through one
 * overload that rounds them, which keeps the text short.
 */
#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace pack {

/// Writes compact JSON: `out.key("bones").list([&] { out.value(...); })`.
class JsonWriter final {
public:
    using Body = std::function<void()>;

    /// The text of an object whose members `body` writes.
    static std::string document(const std::function<void(JsonWriter&)>& body) {
        JsonWriter out;
        out.object([&] { body(out); });
        return out.buffer_.GetString();
    }

    JsonWriter& key(const std::string& name) {
        writer_.Key(name.c_str());
        return *this;
    }

    void object(const Body& body) {
        writer_.StartObject();
        body();
        writer_.EndObject();
    }

    void list(const Body& body) {
        writer_.StartArray();
        body();
        writer_.EndArray();
    }

    /// A list with one object for each item.
    void objects(const auto& items, const auto& writeMembers) {
        list([&] {
            for (const auto& item : items)
                object([&] { writeMembers(item); });
        });
    }

    void null() { writer_.Null(); }
    void flag(bool flag) { writer_.Bool(flag); }
    void value(const std::string& text) { writer_.String(text.c_str()); }

    void value(double number) {
        // Four decimals are kept: 0.123456 becomes 1234.56, then 1235, then 0.1235.
        const double rounded = std::round(number * kPrecision) / kPrecision;
        // Whole results are written as integers, so 2.00001 comes out as 2, not 2.0.
        if (rounded == std::floor(rounded))
            writer_.Int64(static_cast<int64_t>(rounded));
        else
            writer_.Double(rounded);
    }

    void value(const std::vector<double>& numbers) {
        list([&] {
            for (const double number : numbers)
                value(number);
        });
    }

private:
    static constexpr double kPrecision = 10000;

    rapidjson::StringBuffer buffer_;
    // Keeps a reference to `buffer_`, which must therefore be declared above it.
    rapidjson::Writer<rapidjson::StringBuffer> writer_{buffer_};
};

} // namespace pack
