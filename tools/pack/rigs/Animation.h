#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pack {

class Json;
class JsonWriter;
struct Rig;

/// One animation of a rig, turned from the short texts of its source into the keys of the packed formats.
struct Animation {
    struct Key {
        double time = 0;
        std::vector<double> value;
        /// For a key that shows an attachment: its index in the slot, or none.
        std::optional<size_t> attachment;
        /// The way to the next key: a Bezier's control points, or none for a straight line.
        std::vector<double> curve;
        bool stepped = false;
    };
    using Keys = std::vector<Key>;
    /// By their names in the packed formats.
    using Timelines = std::map<std::string, Keys>;

    static constexpr const char* kAttachment = "attachment";

    std::string name;
    double duration = 0;
    bool loop = true;
    /// By index in the rig.
    std::map<size_t, Timelines> bones;
    std::map<size_t, Timelines> slots;

    static Animation read(const Json& source, const Rig& rig);

    /// Writes all but an attachment timeline, in which the two formats differ.
    static void writeCurves(JsonWriter& out, const Timelines& timelines);
};

} // namespace pack
