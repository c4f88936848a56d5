/*
 * Builds one bone node for each bone of the data, at the same index, and poses them from the
 * movement that plays. Both forms of play lead to start, which takes back what the last movement
 * changed and applies the new one at time zero. From then on the scheduled update moves the clock
 * and writes to the bones.
 */
#include "animation/ArmatureNode.h"

#include "animation/ArmatureCache.h"
#include "core/Log.h"

namespace engine {

ArmatureNode* ArmatureNode::create(std::string_view name) {
    if (ArmatureData* data = ArmatureCache::get().find(name))
        return makeForFrame<ArmatureNode>(*data);
    log::warning("no armature \"{}\" is loaded", name);
    return nullptr;
}

ArmatureNode::ArmatureNode(ArmatureData& data) : data_(&data) {
    for (const auto& bone : data.bones) {
        // Parents come first in the data, so the parent's node is already in bones_.
        bones_.push_back(makeRef<ArmatureBone>(bone, bone.parent ? bones_[*bone.parent].get() : nullptr));
        addChild(bones_.back());
    }
    scheduleUpdate();
}

void ArmatureNode::play(int index) {
    // An unknown index or name only logs a warning, and the current movement plays on.
    if (index >= 0 && index < std::ssize(data_->movements))
        start(data_->movements[index]);
    else
        log::warning("the armature {} has no movement {}", data_->name, index);
}

void ArmatureNode::play(std::string_view name) {
    const auto found = std::ranges::find(data_->movements, name, &ArmatureData::Movement::name);
    if (found != data_->movements.end())
        start(*found);
    else
        log::warning("the armature {} has no movement \"{}\"", data_->name, name);
}

std::string_view ArmatureNode::currentMovement() const {
    // The name remains after the movement has ended, because movement_ is not cleared.
    return movement_ ? movement_->name : std::string_view();
}

ArmatureBone* ArmatureNode::findBone(std::string_view name) const {
    const auto found = std::ranges::find(bones_, name, &ArmatureBone::name);
    return found == bones_.end() ? nullptr : found->get();
}

void ArmatureNode::update(float seconds) {
    if (!playing_)
        return;
    time_ = timeWithin(time_ + seconds, movement_->duration, movement_->loop);
    // A movement without a loop stops here, but the code below still applies its final pose, as
    // playing_ is not tested again until the next call.
    playing_ = movement_->loop || time_ < movement_->duration;
    for (const auto& [index, pose, color, display] : movement_->bones) {
        ArmatureBone& bone = *bones_[index];
        bone.motion_ = pose.at(time_);
        // A bone without colour or display keys keeps whatever the game has set.
        if (!color.isEmpty())
            bone.tint(color.blendAt(time_, {}));
        if (!display.isEmpty())
            bone.selectDisplay(display.stepAt(time_, data_->bones[index].display));
    }
}

void ArmatureNode::start(const ArmatureData::Movement& movement) {
    // Must come before movement_ changes, since it reads there which bones to restore.
    if (movement_)
        undoMovement();
    movement_ = &movement;
    time_ = 0;
    playing_ = true;
    // Shows the first pose at once, without waiting for the next frame.
    update(0);
}

// Only what the movement had keys for goes back, so that the displays that the game chose stay.
void ArmatureNode::undoMovement() {
    for (const auto& timelines : movement_->bones) {
        ArmatureBone& bone = *bones_[timelines.bone];
        const ArmatureData::Bone& setup = data_->bones[timelines.bone];
        // The next movement may have no keys for this bone, which would then stay in the old pose.
        bone.motion_ = {};
        if (!timelines.color.isEmpty())
            bone.tint(setup.color);
        if (!timelines.display.isEmpty())
            bone.selectDisplay(setup.display);
    }
}

} // namespace engine
