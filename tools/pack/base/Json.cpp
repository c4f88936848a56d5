/*
 * Parses JSON into a tree of Json values that know their key and their place in the source, so a
 * wrong type or a missing key can be reported where it stands. load() parses with rapidjson and
 * JsonConverter copies the result, so the parsed document can go. The typed readers check the kind
 * and fail on a mismatch; those that take a key build on find(). merge() and substitute() change a
 * tree in place, and dump() writes it out as one text.
 */
#include "base/Json.h"

#include "base/SourceError.h"
#include "base/Text.h"

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>

namespace pack {
namespace {
// An empty list that outlives the calls, for the readers that return a reference when a key is
// absent.
const Json::List kNothing;
}

struct JsonConverter {
    // The place grows with the depth: in a.json, the first item of the list under ui is at
    // "a.json: ui[0]". A null matches none of the branches and keeps the defaults of a new Json.
    static Json convert(const rapidjson::Value& value, const std::string& where, const std::string& key) {
        Json json;
        json.where_ = where;
        json.key_ = key;
        if (value.IsObject()) {
            // The kind has to be set before the loop, because find() fails on anything but an
            // object.
            json.kind_ = Json::Kind::Object;
            for (const auto& member : value.GetObject()) {
                const std::string name = member.name.GetString();
                // rapidjson keeps repeated keys, and find() would only ever answer the first of
                // them.
                if (json.find(name))
                    fail(where, "\"{}\" is given twice", name);
                json.children_.push_back(convert(member.value, fmt::format("{}: {}", where, name), name));
            }
        } else if (value.IsArray()) {
            json.kind_ = Json::Kind::List;
            for (const auto& item : value.GetArray())
                json.children_.push_back(
                    convert(item, fmt::format("{}[{}]", where, json.children_.size()), ""));
        } else if (value.IsString()) {
            json.scalar_.emplace<std::string>(value.GetString());
        } else if (value.IsNumber()) {
            json.scalar_.emplace<double>(value.GetDouble());
        } else if (value.IsBool()) {
            json.scalar_.emplace<bool>(value.GetBool());
        }
        return json;
    }
};

Json Json::load(const fs::path& file) {
    const std::string text = readFile(file);
    rapidjson::Document document;
    // Comments and trailing commas are accepted on top of plain JSON.
    document.Parse<rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag>(text.c_str());
    if (document.HasParseError()) {
        fail(fmt::format("{}:{}", file.string(), lineAt(text, document.GetErrorOffset())), "{}",
             rapidjson::GetParseError_En(document.GetParseError()));
    }
    return JsonConverter::convert(document, file.string(), "");
}

// The place in the message is that of the value itself, so callers only say what they expected.
template <typename T>
const T& Json::scalar(const char* expected) const {
    if (!std::holds_alternative<T>(scalar_))
        fail(where_, "must be {}", expected);
    return std::get<T>(scalar_);
}

bool Json::flag() const {
    return scalar<bool>("true or false");
}

double Json::number() const {
    return scalar<double>("a number");
}

const std::string& Json::text() const {
    return scalar<std::string>("a text");
}

Colour Json::colour() const {
    const std::optional<Colour> colour = Colour::parse(text());
    if (!colour)
        fail(where_, "must be a colour in hex, not \"{}\"", text());
    return *colour;
}

std::vector<double> Json::numbers(size_t count) const {
    // A count of 0 accepts a list of any length; otherwise the length must match exactly.
    if (count != 0 && items().size() != count)
        fail(where_, "must be a list of {} numbers", count);
    std::vector<double> numbers;
    for (const Json& item : items())
        numbers.push_back(item.number());
    return numbers;
}

const Json::List& Json::items() const {
    if (kind_ != Kind::List)
        fail(where_, "must be a list");
    return children_;
}

const Json::List& Json::members() const {
    if (kind_ != Kind::Object)
        fail(where_, "must be an object");
    return children_;
}

const Json* Json::find(std::string_view key) const {
    // members() returns the list of children itself, so its iterators can be compared with the end
    // of that list. The search is linear and fails if this is no object.
    const auto found = std::ranges::find(members(), key, &Json::key_);
    return found == children_.end() ? nullptr : &*found;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* found = find(key);
    if (!found)
        fail(where_, "\"{}\" is missing", key);
    return *found;
}

bool Json::flag(std::string_view key, bool otherwise) const {
    // The fallback is for an absent key only. A value of the wrong type still fails, and so does
    // asking something that is no object.
    return find(key) ? (*this)[key].flag() : otherwise;
}

double Json::number(std::string_view key, double otherwise) const {
    return find(key) ? (*this)[key].number() : otherwise;
}

// Returns a copy, unlike text() without a key, because the fallback may be a temporary.
std::string Json::text(std::string_view key, const std::string& otherwise) const {
    return find(key) ? (*this)[key].text() : otherwise;
}

const Json::List& Json::items(std::string_view key) const {
    return find(key) ? (*this)[key].items() : kNothing;
}

const Json::List& Json::members(std::string_view key) const {
    return find(key) ? (*this)[key].members() : kNothing;
}

// Looks at the direct members only; nested objects need a call of their own.
void Json::allowOnly(const std::vector<std::string>& keys) const {
    for (const Json& member : members()) {
        if (std::ranges::find(keys, member.key_) == keys.end())
            fail(where_, "unknown key \"{}\"", member.key_);
    }
}

// Lays another tree over this one. Objects merge key by key, with new keys at the end; a list that
// holds objects gets the other's items added; anything else is replaced. So [1, 2] under [3]
// becomes [3], while [{"a": 1}] under [{"b": 2}] keeps both items.
void Json::merge(const Json& other) {
    // Judged by the first item alone. An empty list does not count, so it is replaced.
    const bool holdsObjects = !children_.empty() && children_.front().kind_ == Kind::Object;
    if (kind_ == Kind::Object && other.kind_ == Kind::Object) {
        // Later messages about this object, such as a missing key, name the place of the one laid
        // over it.
        where_ = other.where_;
        for (const Json& member : other.children_) {
            const auto own = std::ranges::find(children_, member.key_, &Json::key_);
            if (own == children_.end())
                children_.push_back(member);
            else
                own->merge(member);
        }
    } else if (kind_ == Kind::List && other.kind_ == Kind::List && holdsObjects) {
        children_.insert(children_.end(), other.children_.begin(), other.children_.end());
    } else {
        *this = other;
    }
}

void Json::substitute(const std::string& from, const std::string& to) {
    // Keys and texts change all the way down. The recorded places do not, so messages still lead
    // to the source as it was written.
    key_ = replaceAll(key_, from, to);
    if (isText())
        scalar_ = replaceAll(text(), from, to);
    for (Json& child : children_)
        child.substitute(from, to);
}

std::string Json::dump() const {
    // Each value is its key and then its content in brackets: {"a": [1.5, "x"]} gives
    // (a((1.5)(x))). Places are left out, so moving a value within its file does not alter its own
    // text, but the order of members does count.
    std::string result = key_ + "(";
    if (isText())
        result += text();
    else if (isNumber())
        result += fmt::to_string(number());
    else if (std::holds_alternative<bool>(scalar_))
        result += fmt::to_string(flag());
    for (const Json& child : children_)
        result += child.dump();
    return result + ")";
}

} // namespace pack
