/*
 * Shows a skeleton that loops one animation and lets its slots be painted on. `displayLayer` makes
 * the skeleton, and `initModel`, which the caller runs after it, binds the canvases listed in the
 * model table. A brush stroke then goes through `nodeBegan`, `nodeMove` and `nodeEnd`, each of
 * which finds its canvas by slot name. Leaving the scene drops those names, so later strokes have
 * no effect until the slots are bound again.
 */
#include "Layer/SpineModelLayer.h"

#include "Layer/SpineUtils.h"
#include "Scribble/ScribbleSpineNode.h"
#include "animation/ArmatureCache.h"
#include "animation/SkeletonNode.h"
#include "core/Log.h"
#include "framework/DataManager.h"
#include "scene/Scene.h"

namespace velmira {
namespace {

constexpr float kBrushedCanvasGlobalZ = -10000;
constexpr float kBoneReach = 30;

constexpr float kFadeInterval = 0.1f;
constexpr int kFadeTicks = 101;
constexpr float kFadeStep = 3;

} // namespace

SpineModelLayer* SpineModelLayer::create() {
    return createAndInit<SpineModelLayer>();
}

Scene* SpineModelLayer::scene() {
    return Scene::createWith(create());
}

SpineModelLayer::~SpineModelLayer() {
    clearData();
}

void SpineModelLayer::displayLayer() {
    skeleton_ = SkeletonNode::create(getFuncName());
    // On failure the skeleton stays null, which the other methods test for or pass on to `bind`,
    // where it yields no canvas.
    if (!skeleton_)
        return;
    skeleton_->setPosition(getArmPosition());
    addChild(skeleton_, kModelZ);
    skeleton_->addAnimation(0, getArmName(), true);
    skeleton_->setSkin(skinName_);
}

SkeletonNode* SpineModelLayer::skeleton() const {
    return skeleton_;
}

void SpineModelLayer::initModel() {
    for (const auto& row : modelRows()) {
        const std::string& stem = row->getName();
        const auto setUp = static_cast<SetUp>(row->getInitdo());
        // Rows with other set-ups are skipped. An overlay row "mud" with a count of 2 covers
        // "mud_1" and "mud_2" with the same picture, "mud.png"; a first-canvas row covers just
        // "mud_1", with "mud/1.png".
        if (setUp == SetUp::Overlay)
            for (const std::string& slot : namesOf(stem, row->getVal1()))
                initScribbleNode(slot, pictureOf(stem), BrushType::Mask, true);
        else if (setUp == SetUp::FirstCanvas)
            initScribbleNode(numbered(stem, 1), firstPictureOf(stem), BrushType::Paint, true);
    }
}

void SpineModelLayer::changeSkinName(std::string_view skinName) {
    // SkinName keeps its old value, so it does not tell which skin is worn after this.
    if (skeleton_)
        skeleton_->setSkin(skinName);
}

void SpineModelLayer::addSpriteToSlot(std::string_view slot, const std::string& image) {
    SpineUtils::changeDisplay(skeleton_, slot, image);
}

void SpineModelLayer::initScribbleNode(std::string_view slot, const std::string& image, BrushType type,
                                       bool fill, Node* parent) {
    if (!scribbleNodes_.find(slot))
        log::debug("bonename = {}", slot);
    scribbleNodes_.bind(skeleton_, slot, image, type, fill, parent ? *parent : *this);
}

void SpineModelLayer::nodeBegan(std::string_view slot, const std::string&, BrushType type) {
    // This replaces the image brush that a filled canvas, or an earlier `nodeEnd`, has left
    // behind.
    scribbleNodes_.useSolidBrush(slot, type);
    if (Node* canvas = scribbleNodes_.find(slot))
        canvas->setGlobalZ(kBrushedCanvasGlobalZ);
}

void SpineModelLayer::nodeEaseBegan(std::string_view slot, const std::string&, BrushType) {
    scribbleNodes_.useSolidBrush(slot, BrushType::Erase);
}

void SpineModelLayer::nodeMove(std::string_view slot, Vec2 from, Vec2 to) {
    scribbleNodes_.stroke(slot, from, to);
}

void SpineModelLayer::nodeEnd(std::string_view slot, const std::string& image, BrushType type) {
    // A canvas can be bound only with a skeleton, so finding one means that the skeleton exists.
    if (ScribbleNode* canvas = scribbleNodes_.find(slot))
        finishCanvas(*canvas, image, type, skeleton_->position());
}

void SpineModelLayer::nodeRemove(std::string_view slot) {
    scribbleNodes_.remove(slot);
}

void SpineModelLayer::skinClear(std::string_view slot) {
    if (ScribbleNode* canvas = scribbleNodes_.find(slot))
        canvas->resetCanvas();
}

bool SpineModelLayer::checkBoneCollision(std::string_view bone, Vec2 point) const {
    const Bone* joint = skeleton_ ? skeleton_->findBone(bone) : nullptr;
    if (!joint)
        return false;
    // The bone's position is relative to the skeleton and is converted to match the world point.
    // Edges count: a bone at (200, 300) is hit from x 170 to 230 and y 270 to 330.
    const Vec2 away = point - skeleton_->toWorld(joint->skeletonPosition());
    return std::abs(away.x) <= kBoneReach && std::abs(away.y) <= kBoneReach;
}

void SpineModelLayer::boneFadeout(std::string_view slot) {
    Slot* fading = skeleton_ ? skeleton_->findSlot(slot) : nullptr;
    if (!fading)
        return;
    const auto fade = [fading] {
        ColorF color = fading->color();
        // A step of 3 exceeds a full alpha of 1, so the first tick already gives max(1 - 3, 0) =
        // 0, and later ticks write 0 again.
        color.a = std::max(color.a - kFadeStep, 0.f);
        fading->setColor(color);
    };
    schedule(fmt::format("key_schedule_{}", slot), kFadeInterval, fade, kFadeTicks);
}

// Runs on leaving the scene and again on destruction, so it must stay harmless when repeated.
void SpineModelLayer::clearData() {
    scribbleNodes_.clear();
    ArmatureCache::get().removeFile(getArmFileName());
}

void SpineModelLayer::onExit() {
    PetModelLayer::onExit();
    clearData();
}

} // namespace velmira
