// A cut-out figure whose bones carry ordinary nodes:
//
//     ArmatureCache::get().addFile("animation/hand_motion/hand_motion.ExportJson");
//     auto* hand = ArmatureNode::create("hand_motion");
//     hand->play(0);
#pragma once

#include "animation/ArmatureBone.h"

namespace engine {

/// The armature's origin is the node's position, whatever the anchor.
class ArmatureNode final : public Node {
public:
    /// Null, with a log line, when no file in the ArmatureCache has an armature of that name.
    static ArmatureNode* create(std::string_view name);

    explicit ArmatureNode(ArmatureData& data);

    /// Starts a movement, which loops or not as its file says. An unknown one is logged and skipped.
    void play(int index);
    void play(std::string_view name);
    /// Holds the present pose.
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    /// The movement that plays, or played last; empty when none has.
    std::string_view currentMovement() const;

    /// Null, silently, for an unknown name.
    ArmatureBone* findBone(std::string_view name) const;

    /// Advances the movement. It runs every frame by itself.
    void update(float seconds) override;

private:
    void start(const ArmatureData::Movement& movement);
    void undoMovement();

    RefPtr<ArmatureData> data_;
    RefVector<ArmatureBone> bones_;
    const ArmatureData::Movement* movement_ = nullptr;
    float time_ = 0;
    bool playing_ = false;
};

} // namespace engine
