// A skeleton's two files as parsed (docs/animation-formats.md). Nodes only read it, so they can share it.
#pragma once

#include "animation/Atlas.h"
#include "animation/Attachment.h"
#include "core/Color.h"

namespace engine {

/// The skin that supplies whatever the current one lacks.
inline constexpr std::string_view kDefaultSkin = "default";

struct SkeletonData final : Ref {
    static constexpr int kNoParent = -1;

    struct Bone {
        std::string name;
        int parent = kNoParent;
        Pose pose;
    };

    struct Slot {
        std::string name;
        int bone = 0;
        std::string attachment; ///< Empty for none.
        ColorF color;
        bool additive = false;
    };

    struct SkinEntry {
        int slot = 0;
        std::string name;
        RefPtr<AttachmentShape> shape;
        std::string region; ///< Empty for a bounding box.
    };

    struct Skin {
        std::string name;
        std::vector<SkinEntry> entries;
    };

    struct BoneTimelines {
        int bone = 0;
        PoseTimelines pose;
    };

    struct SlotTimelines {
        int slot = 0;
        Timeline<ColorF> color;
        Timeline<std::string> attachment;
    };

    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<BoneTimelines> bones;
        std::vector<SlotTimelines> slots;
    };

    /// Null when the atlas is null or the file is missing or damaged. All lengths are multiplied by `scale`.
    static RefPtr<SkeletonData> load(std::string_view file, Atlas* atlas, float scale = 1);

    const Skin* findSkin(std::string_view name) const;
    const Animation* findAnimation(std::string_view name) const;

    std::string file;
    RefPtr<Atlas> atlas;
    std::vector<Bone> bones; ///< Parents first.
    std::vector<Slot> slots; ///< Back to front.
    std::vector<Skin> skins;
    std::vector<Animation> animations;
};

} // namespace engine
