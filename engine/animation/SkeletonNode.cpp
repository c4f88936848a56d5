/*
 * Plays animations on a skeleton and draws it. The node reads the SkeletonData but keeps its own
 * bones, slots and atlas copy, so changes stay within one figure. An update advances the track
 * clocks, puts back what replaced animations had changed, applies the current ones, and lets
 * placeBones work out the bone matrices. Code that alters a bone's pose or the mirror must call
 * placeBones afterwards, since the matrices are stored. Drawing walks the slots in order and turns
 * those with a texture into quads or triangles.
 */
#include "animation/SkeletonNode.h"

#include "core/Log.h"
#include "graphics/Renderer.h"

#include <cmath>

namespace engine {
namespace {
/// Below this a figure's outlines would break up and flicker as it moves.
constexpr float kTinyScale = 0.3f;
} // namespace

SkeletonNode* SkeletonNode::create(std::string_view folder) {
    return create(fmt::format("{}/skeleton.json", folder), fmt::format("{}/skeleton.atlas", folder));
}

SkeletonNode* SkeletonNode::create(std::string_view skeletonFile, std::string_view atlasFile, float scale) {
    return createWithData(SkeletonData::load(skeletonFile, Atlas::load(atlasFile), scale));
}

SkeletonNode* SkeletonNode::createWithData(SkeletonData* data) {
    return data ? makeForFrame<SkeletonNode>(*data) : nullptr;
}

SkeletonNode::SkeletonNode(SkeletonData& data) : data_(&data), atlas_(data.atlas->clone()) {
    for (const auto& bone : data.bones)
        bones_.push_back({bone.name, bone.pose, {}});
    for (const auto& slot : data.slots)
        slots_.emplace_back(*this, slot);
    for (const auto& skin : data.skins)
        for (const auto& entry : skin.entries)
            slots_[entry.slot].choices_.push_back(
                {skin.name, makeRef<Attachment>(entry.name, entry.shape, atlas_->findRegion(entry.region))});
    setToSetupPose();
    scheduleUpdate();
}

void SkeletonNode::setAnimation(int track, std::string_view name, bool loop) {
    if (const Animation* animation = findAnimation(name)) {
        // A track is created only once the animation is known to exist, because currentAnimation
        // and update dereference a track's animation without a check. The update(0) shows the new
        // pose at once without moving time on.
        tracks_[track].clock.play(*animation, loop);
        update(0);
    }
}

void SkeletonNode::addAnimation(int track, std::string_view name, bool loop) {
    if (const Animation* animation = findAnimation(name)) {
        tracks_[track].clock.enqueue(*animation, loop);
        update(0);
    }
}

std::string_view SkeletonNode::currentAnimation(int track) const {
    // The [] operator would create a track without an animation here, which update could not
    // apply.
    const auto found = tracks_.find(track);
    return found == tracks_.end() ? std::string_view() : found->second.clock.animation()->name;
}

const SkeletonNode::Animation* SkeletonNode::findAnimation(std::string_view name) const {
    const Animation* animation = data_->findAnimation(name);
    if (!animation)
        log::warning("{} has no animation \"{}\"", data_->file, name);
    return animation;
}

bool SkeletonNode::setSkin(std::string_view name) {
    const SkeletonData::Skin* skin = data_->findSkin(name);
    if (!skin) {
        log::warning("{} has no skin \"{}\"", data_->file, name);
        return false;
    }
    // A slot changes only if it still shows what the old skin supplies, so an attachment that the
    // game put there stays. For this comparison skin_ must keep the old name until the loop is
    // done.
    for (Slot& slot : slots_)
        if (slot.attachment() == slot.suppliedBy(skin_))
            slot.setAttachment(slot.suppliedBy(skin->name));
    skin_ = skin->name;
    return true;
}

void SkeletonNode::setToSetupPose() {
    // The tracks keep running, so the next update poses again whatever they have keys for.
    for (std::size_t i = 0; i < bones_.size(); ++i)
        bones_[i].pose = data_->bones[i].pose;
    for (Slot& slot : slots_)
        slot.setToSetupPose();
    placeBones();
}

void SkeletonNode::setFlippedX(bool flipped) {
    // The mirror is the base of bones without a parent, and the others inherit the flip through
    // them: (3, 4) becomes (-3, 4).
    mirror_.a = flipped ? -1 : 1;
    placeBones();
}

void SkeletonNode::setFlippedY(bool flipped) {
    mirror_.d = flipped ? -1 : 1;
    placeBones();
}

const Bone* SkeletonNode::findBone(std::string_view name) const {
    const auto found = std::ranges::find(bones_, name, &Bone::name);
    return found == bones_.end() ? nullptr : &*found;
}

Slot* SkeletonNode::findSlot(std::string_view name) {
    const auto found = std::ranges::find(slots_, name, &Slot::name);
    return found == slots_.end() ? nullptr : &*found;
}

Rect SkeletonNode::localBounds() const {
    std::vector<Vec2> all;
    std::vector<Vec2> vertices;
    for (const Slot& slot : slots_) {
        if (slot.hasPicture() ||
            (slot.attachment() && slot.attachment()->kind() == Attachment::Kind::BoundingBox)) {
            slot.computeVertices(vertices);
            all.insert(all.end(), vertices.begin(), vertices.end());
        }
    }
    return boxAround(all);
}

void SkeletonNode::update(float seconds) {
    // The undoing for all tracks comes before any applying. In a single pass, a track that changes
    // its animation could reset a bone that another track had just posed.
    for (auto& [number, track] : tracks_) {
        track.clock.advance(seconds * timeScale_);
        const Animation* before = std::exchange(track.applied, track.clock.animation());
        if (before && before != track.applied)
            undo(*before);
    }
    for (const auto& [number, track] : tracks_)
        apply(*track.applied, track.clock.time());
    placeBones();
}

void SkeletonNode::apply(const Animation& animation, float time) {
    // The change is added to the setup pose, not the present one, so it does not build up: a setup
    // rotation of 10 with a key of 20 gives 30 on each frame. If two tracks move the same bone,
    // the one applied last wins.
    for (const auto& [bone, timelines] : animation.bones)
        bones_[bone].pose = data_->bones[bone].pose.changedBy(timelines.at(time));
    for (const auto& [index, color, attachment] : animation.slots) {
        Slot& slot = slots_[index];
        slot.setColor(color.blendAt(time, slot.color()));
        if (attachment.isEmpty())
            continue;
        if (const std::string& name = attachment.stepAt(time, slot.setup().attachment);
            name != slot.shownName_)
            slot.show(name);
    }
}

// Only what the animation had keys for goes back, so that what the game did to other slots stays.
void SkeletonNode::undo(const Animation& animation) {
    for (const auto& timelines : animation.bones)
        bones_[timelines.bone].pose = data_->bones[timelines.bone].pose;
    for (const auto& [index, color, attachment] : animation.slots) {
        Slot& slot = slots_[index];
        if (!color.isEmpty())
            slot.setColor(slot.setup().color);
        if (!attachment.isEmpty())
            slot.show(slot.setup().attachment);
    }
}

void SkeletonNode::placeBones() {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const int parent = data_->bones[i].parent;
        // Parents come first in the list, so the parent's matrix has already been brought up to
        // date.
        const Affine& base = parent == SkeletonData::kNoParent ? mirror_ : bones_[parent].toSkeleton;
        bones_[i].toSkeleton = base * bones_[i].pose.toAffine();
    }
}

void SkeletonNode::draw(Renderer& renderer, const Affine& toWorld) {
    const ColorF tint = ColorF::from(displayedColor());
    if (tint.a <= 0)
        return;
    // This is the length of the transformed x axis, so rotation does not matter: a figure at scale
    // 0.2 counts as tiny at any angle.
    const bool tiny = std::hypot(toWorld.a, toWorld.b) < kTinyScale;
    std::vector<Vec2> positions;
    std::vector<Vertex> vertices;
    for (const Slot& slot : slots_) {
        // The slot is asked for a picture first because a bounding box has no region. A blank
        // region or a picture that does not load gives null, and the slot is skipped.
        Texture* texture = slot.hasPicture() ? slot.region()->texture() : nullptr;
        if (!texture)
            continue;
        const AttachmentShape& shape = slot.attachment()->shape();
        const AtlasRegion& region = *slot.region();
        const Color color = (slot.color() * tint).toBytes();
        slot.computeVertices(positions);
        vertices.clear();
        for (std::size_t i = 0; i < positions.size(); ++i)
            vertices.push_back({positions[i], region.textureCoordinates(shape.uvs[i]), color});

        const Material material{texture, slot.setup().additive ? kBlendAdditive : kBlendNormal, nullptr,
                                globalZ(), tiny};
        if (shape.kind == Attachment::Kind::Region)
            renderer.drawQuad(material, toWorld, std::span(vertices).first<4>());
        else
            renderer.drawTriangles(material, toWorld, vertices, shape.triangles);
    }
}

} // namespace engine
