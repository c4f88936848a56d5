// An animated figure of bones, slots and skins:
//
//     auto* pet = SkeletonNode::create("petA"); // petA/skeleton.json with petA/skeleton.atlas
//     pet->setSkin("skin01");
//     pet->setAnimation(0, "aniEat", false);
//     pet->addAnimation(0, "aniLoop", true);
#pragma once

#include "animation/AnimationTrack.h"
#include "animation/Bone.h"
#include "animation/Slot.h"
#include "scene/Node.h"

#include <span>

namespace engine {

/// The skeleton's origin is the node's position, whatever the anchor. Every node has its own atlas regions
/// and attachments. The pose is right after every call, without a frame having passed. An unknown skin or
/// animation is logged and skipped.
class SkeletonNode : public Node {
public:
    /// Loads skeleton.json and skeleton.atlas from the folder. Null when either is missing or damaged.
    static SkeletonNode* create(std::string_view folder);
    /// Likewise, with all lengths multiplied by `scale`.
    static SkeletonNode* create(std::string_view skeletonFile, std::string_view atlasFile, float scale = 1);
    /// Null for null data.
    static SkeletonNode* createWithData(SkeletonData* data);

    explicit SkeletonNode(SkeletonData& data);

    /// Starts the animation at once, and drops what was playing and queued on the track. Higher tracks are
    /// laid over lower ones.
    void setAnimation(int track, std::string_view name, bool loop);
    /// Queues the animation: it starts when the one before it reaches its end or the end of a loop, and at
    /// once on an empty track.
    void addAnimation(int track, std::string_view name, bool loop);
    /// What the track plays, or played last; empty when nothing.
    std::string_view currentAnimation(int track = 0) const;
    void setTimeScale(float timeScale) { timeScale_ = timeScale; }
    float timeScale() const { return timeScale_; }

    /// Swaps the attachments that the old skin supplied. False for an unknown skin.
    bool setSkin(std::string_view name);
    /// Empty until one is set.
    std::string_view skin() const { return skin_; }
    /// Puts bones, colours and attachments back as they were drawn. A playing animation takes over again.
    void setToSetupPose();

    /// Mirrors the skeleton about its origin.
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return mirror_.a < 0; }
    bool isFlippedY() const { return mirror_.d < 0; }

    /// Null, silently, for an unknown name.
    const Bone* findBone(std::string_view name) const;
    Slot* findSlot(std::string_view name);
    std::span<const Bone> bones() const { return bones_; }
    std::span<const Slot> slots() const { return slots_; }
    const SkeletonData& data() const { return *data_; }
    Atlas& atlas() const { return *atlas_; }

    /// The box round the pictures and bounding boxes on show; `boundingBox` gives it in the parent's space.
    Rect localBounds() const override;

    /// Advances the animations. It runs every frame by itself.
    void update(float seconds) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    using Animation = SkeletonData::Animation;

    struct Track {
        AnimationTrack clock;
        const Animation* applied = nullptr;
    };

    const Animation* findAnimation(std::string_view name) const;
    void apply(const Animation& animation, float time);
    void undo(const Animation& animation);
    void placeBones();

    RefPtr<SkeletonData> data_;
    RefPtr<Atlas> atlas_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::map<int, Track> tracks_;
    std::string_view skin_;
    Affine mirror_;
    float timeScale_ = 1;
};

} // namespace engine
