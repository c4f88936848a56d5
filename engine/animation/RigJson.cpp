/*
 * Parses a file and hands its values to a reader through handles that check what is asked of them.
 * A failed check goes through require, which throws DamagedFile with the value's name; read
 * catches it, reports the file and answers false, so loaders need no error handling of their own.
 * An absent member is a handle without a value, and the accessor decides whether that is an error
 * or a default. Handles point into the parsed document, which is gone once read returns, so they
 * must not be kept.
 */
#include "animation/RigJson.h"

#include "core/Files.h"

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <limits>
#include <stdexcept>

namespace engine {
namespace {

struct DamagedFile final : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace

bool RigJson::read(std::string_view file, const std::function<void(const RigJson&)>& reader) {
    const auto bytes = Files::get().read(file);
    if (!bytes)
        return false;
    try {
        rapidjson::Document document;
        // The iterative parser keeps its stack on the heap, so deeply nested input cannot exhaust
        // the call stack while parsing.
        if (document.Parse<rapidjson::kParseIterativeFlag>(bytes->c_str()).HasParseError())
            throw DamagedFile(rapidjson::GetParseError_En(document.GetParseError()));
        reader(RigJson(&document, "the root"));
        return true;
    } catch (const DamagedFile& damage) {
        Files::get().reportBad(file, damage.what());
        return false;
    }
}

void RigJson::require(bool condition, std::string_view complaint) const {
    if (!condition)
        throw DamagedFile(fmt::format("\"{}\" {}", name_, complaint));
}

bool RigJson::exists() const {
    return value_ && !value_->IsNull();
}

RigJson RigJson::operator[](const char* member) const {
    require(exists() && value_->IsObject(), "is not an object");
    const auto found = value_->FindMember(member);
    // A missing member is not an error yet. The handle carries its name, so that a later complaint
    // can say which member was lacking.
    return {found == value_->MemberEnd() ? nullptr : &found->value, member};
}

std::vector<RigJson> RigJson::elements() const {
    std::vector<RigJson> result;
    if (!exists())
        return result;
    require(value_->IsArray(), "is not a list");
    result.reserve(value_->Size());
    for (const auto& element : value_->GetArray())
        result.push_back({&element, name_});
    return result;
}

std::vector<RigJson> RigJson::members() const {
    std::vector<RigJson> result;
    if (!exists())
        return result;
    require(value_->IsObject(), "is not an object");
    for (const auto& member : value_->GetObject())
        result.push_back({&member.value, member.name.GetString()});
    return result;
}

std::string RigJson::text() const {
    require(exists() && value_->IsString(), "is not a text");
    return value_->GetString();
}

float RigJson::number() const {
    require(exists() && value_->IsNumber(), "is not a number");
    // The test is on the double, before narrowing: 1e39 fits a double but not a float.
    require(std::abs(value_->GetDouble()) <= std::numeric_limits<float>::max(), "is too large");
    return value_->GetFloat();
}

bool RigJson::flagOr(bool fallback) const {
    require(!exists() || value_->IsBool(), "is neither true nor false");
    return exists() ? value_->GetBool() : fallback;
}

int RigJson::index(std::size_t count, int lowest) const {
    const float value = number();
    // With a count of 3 and a lowest of 0, the values 0, 1 and 2 pass, while 3, -1 and 1.5 fail.
    // The checks come before the cast, which would silently drop a fraction.
    require(value >= static_cast<float>(lowest) && value < static_cast<float>(count) &&
                value == std::floor(value),
            "has an index out of range");
    return static_cast<int>(value);
}

std::vector<float> RigJson::numbers(std::size_t count) const {
    std::vector<float> result;
    for (const RigJson& element : elements())
        result.push_back(element.number());
    // Callers index the result without checks of their own, relying on this. An absent list counts
    // as no numbers.
    require(result.size() == count, "has the wrong count of numbers");
    return result;
}

std::vector<Vec2> RigJson::points() const {
    const std::vector<RigJson> coordinates = elements();
    // The loop below reads two at a time, so an odd count would run past the end.
    require(coordinates.size() % 2 == 0, "has an x without a y");
    std::vector<Vec2> result;
    for (std::size_t i = 0; i < coordinates.size(); i += 2)
        result.push_back({coordinates[i].number(), coordinates[i + 1].number()});
    return result;
}

ColorF RigJson::color() const {
    if (!exists())
        return {};
    const auto channels = numbers(4);
    return {channels[0], channels[1], channels[2], channels[3]};
}

Pose RigJson::pose(float scale) const {
    const RigJson& self = *this;
    return {Vec2{self["x"].numberOr(0), self["y"].numberOr(0)} * scale,
            self["rotation"].numberOr(0),
            {self["scaleX"].numberOr(1), self["scaleY"].numberOr(1)}};
}

PoseTimelines RigJson::poseTimelines(float scale) const {
    const RigJson& self = *this;
    const auto pair = [](const RigJson& key) {
        const auto values = key["value"].numbers(2);
        return Vec2{values[0], values[1]};
    };
    // Only translations are lengths, so only they take the scale. A rotate key holds a list of one
    // number.
    return {self["translate"].timeline([&](const RigJson& key) { return pair(key) * scale; }),
            self["rotate"].timeline([](const RigJson& key) { return key["value"].numbers(1).front(); }),
            self["scale"].timeline(pair)};
}

Timeline<ColorF> RigJson::colorTimeline() const {
    return timeline([](const RigJson& key) { return key["value"].color(); });
}

Curve RigJson::curve() const {
    if (!exists())
        return {};
    if (value_->IsString()) {
        require(text() == "stepped", "is of an unknown kind");
        return {Curve::Kind::Stepped, {}, {}};
    }
    // The list [0.25, 0, 0.75, 1] gives the control points (0.25, 0) and (0.75, 1).
    const auto controls = numbers(4);
    return {Curve::Kind::Bezier, {controls[0], controls[1]}, {controls[2], controls[3]}};
}

} // namespace engine
