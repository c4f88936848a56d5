// Checked reading of the JSON files of skeletons, atlases and armatures. Only their loaders include it.
#pragma once

#include "animation/Pose.h"
#include "core/Color.h"

#include <rapidjson/fwd.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// A value of a file, or an absent member. Asking it for what it is not makes the whole file damaged.
class RigJson final {
public:
    /// Hands the file's root to `reader`. A missing or damaged file is reported, and the answer is false.
    static bool read(std::string_view file, const std::function<void(const RigJson&)>& reader);

    /// Gives up on the file, naming this value, unless the condition holds.
    void require(bool condition, std::string_view complaint) const;

    /// False for an absent member and for null.
    bool exists() const;
    /// The member's name; for an element of a list, the list's.
    std::string_view name() const { return name_; }

    RigJson operator[](const char* member) const;
    /// An absent list or object is an empty one.
    std::vector<RigJson> elements() const;
    std::vector<RigJson> members() const;

    std::string text() const;
    std::string textOr(std::string fallback) const { return exists() ? text() : std::move(fallback); }
    float number() const;
    float numberOr(float fallback) const { return exists() ? number() : fallback; }
    bool flagOr(bool fallback) const;
    /// A whole number from `lowest` to `count` - 1.
    int index(std::size_t count, int lowest = 0) const;
    /// A list of exactly `count` numbers.
    std::vector<float> numbers(std::size_t count) const;
    /// A list [x, y, x, y, ...].
    std::vector<Vec2> points() const;
    /// White when absent.
    ColorF color() const;

    /// The members x, y, rotation, scaleX and scaleY, with lengths multiplied by `scale`.
    Pose pose(float scale = 1) const;
    /// The members translate, rotate and scale, likewise.
    PoseTimelines poseTimelines(float scale = 1) const;
    Timeline<ColorF> colorTimeline() const;

    /// A list of keys; `valueOf` reads the value from one key.
    template <class ValueOf>
    auto timeline(ValueOf valueOf) const {
        Timeline<decltype(valueOf(*this))> result;
        for (const RigJson& key : elements()) {
            const float time = key["time"].number();
            require(result.isEmpty() || time >= result.keys.back().time, "has keys out of order");
            result.keys.push_back({time, valueOf(key), key["curve"].curve()});
        }
        return result;
    }

    /// The place in `items` of the one whose `name` is `wanted`.
    template <class Items>
    int placeOf(std::string_view wanted, const Items& items) const {
        const auto found = std::ranges::find(items, wanted, &Items::value_type::name);
        if (found == items.end())
            require(false, "names the unknown " + std::string(wanted));
        return static_cast<int>(found - items.begin());
    }

private:
    RigJson(const rapidjson::Value* value, std::string_view name) : value_(value), name_(name) {}

    Curve curve() const;

    const rapidjson::Value* value_ = nullptr;
    std::string_view name_;
};

} // namespace engine
