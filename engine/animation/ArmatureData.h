// One armature of an .ExportJson file, as parsed (docs/animation-formats.md).
#pragma once

#include "animation/Pose.h"
#include "core/Color.h"
#include "core/Ref.h"

#include <optional>
#include <string_view>

namespace engine {

/// The display index of a bone that shows nothing.
inline constexpr int kNoDisplay = -1;

struct ArmatureData final : Ref {
    struct Display {
        std::string picture;
        Vec2 centre;
    };

    struct Bone {
        std::string name;
        std::optional<int> parent;
        Pose pose;
        int z = 0;
        std::vector<Display> displays;
        int display = kNoDisplay;
        ColorF color;
    };

    struct BoneTimelines {
        int bone = 0;
        PoseTimelines pose;
        Timeline<ColorF> color;
        Timeline<int> display;
    };

    struct Movement {
        std::string name;
        float duration = 0;
        bool loop = true;
        std::vector<BoneTimelines> bones;
    };

    /// All the armatures of a file; none when it is missing or damaged.
    static RefVector<ArmatureData> load(std::string_view file);

    std::string name;
    std::vector<Bone> bones; ///< Parents first.
    std::vector<Movement> movements;
};

} // namespace engine
