/*
 * Turns tool drags into changes on the pet's skeleton. Each kind of tool works on lists of
 * overlays, pairs of a slot and a picture, which are named once in the constructor. During a drag,
 * begin prepares the slots and starts a particle effect, step passes the finger's movement to
 * them, and letGo removes what was shown for the drag. The kinds depend on each other's results:
 * the shower paints the water that the drier and towel rub off, and the finished drier adds the
 * tangles that the comb fades out.
 */
#include "scenes/Groomer.h"

#include "Layer/DressedPet.h"
#include "Layer/ModelLayer.h"
#include "Layer/SpineModelLayer.h"
#include "animation/SkeletonNode.h"
#include "framework/KxVisibleRect.h"
#include "framework/Tags.h"
#include "scene/ParticleSystem.h"
#include "scene/Sprite.h"
#include "scenes/BubbleLayer.h"

#include <fmt/core.h>

#include <algorithm>

namespace velmira {
namespace {

using BrushType = Scribble::BrushType;

/// In the order of Groomer::Kind.
constexpr std::string_view kKindNames[] = {"shampoo", "shower_head", "hair_drier",
                                           "towel",   "comb",        "scissors"};

constexpr int kWaterCount = 5;
constexpr int kDirtCount = 4;
constexpr int kTangleCount = 10;
/// A pet has long fur on some of these.
constexpr std::string_view kCutParts[] = {
    "arml",      "armr",    "body",  "earl_down", "earl_up",  "earr_down", "earr_up", "face_up",
    "face",      "footl",   "footr", "neck",      "arm_down", "arm_up",    "earl",    "earr",
    "foot_down", "toot_up", "hair",  "leg_up",    "mustache", "tail10",    "tail"};

constexpr Vec2 kPetPoint{480, 120};
constexpr Vec2 kMaskPoint{460, 374};
constexpr int kPetZ = 10;
constexpr int kFoamZ = 19;
constexpr int kEffectZ = 620;

// Holds only until the first step, which moves the effect to that step's own effect point.
constexpr Vec2 kEffectStartOffset{0, 50};
constexpr Vec2 kScissorsOffset{80, -100};
constexpr float kRinseDelaySeconds = 0.05f;

/// It comes to the bath in a dull coat, and its scissors really snip.
constexpr std::string_view kSquirrel = "petC";

// Goes by the room folder, so any pet that shares the squirrel's folder starts grubby too. The
// starting skin and the snipping scissors compare the pet's own name instead.
bool startsGrubby(std::string_view pet) {
    return roomFolderOf(pet) == kSquirrel;
}

} // namespace

// The position in kKindNames is the enum value: "towel" is found at 3, which is Towel. A name that
// isn't there gives the end position, 6, which is Unknown, so the two lists must keep the same
// order and length.
Groomer::Kind Groomer::kindNamed(std::string_view name) {
    return static_cast<Kind>(std::find(std::begin(kKindNames), std::end(kKindNames), name) - kKindNames);
}

Groomer::Groomer(Node& scene, std::string pet) : scene_(scene), pet_(std::move(pet)) {
    // Has to precede addPet, which already paints from the dirt and long fur lists.
    nameOverlays();
    addPet();

    foam_ = BubbleLayer::create();
    scene_.addChild(foam_, kFoamZ);

    mask_ = Sprite::create(fmt::format("{}/shader.png", pet_));
    KxVisibleRect::setPosition(mask_, kMaskPoint);
    // Hidden from the player, it serves only as the shape that the shampoo is tested against.
    mask_->setVisible(false);
    scene_.addChild(mask_, zorder::kBackground);
}

void Groomer::begin(Kind kind, Sprite& tool, Vec2 finger) {
    switch (kind) {
    case Kind::ShowerHead:
        // Water is painted on while the dirt is armed for rubbing off, so one stroke of the shower
        // does both.
        for (const auto& [slot, picture] : water_) {
            model_->initScribbleNode(slot, picture, BrushType::Paint, false, nullptr);
            model_->nodeBegan(slot, "", BrushType::Paint);
        }
        armEraser(dirt_);
        return startEffect("spa_shower.plist", finger);
    case Kind::HairDrier:
        armEraser(water_);
        return startEffect("dryer_2.plist", finger);
    case Kind::Towel:
        tool.setPicture(fmt::format("{}/velmira/towel_u.png", pet_));
        return armEraser(water_);
    case Kind::Scissors:
        for (const auto& [slot, picture] : longFur_) {
            model_->initScribbleNode(slot, picture, BrushType::Erase, true, nullptr);
            model_->nodeBegan(slot, "", BrushType::Erase);
        }
        return startEffect("scissors.plist", finger);
    // Shampoo and comb need no preparation; all their work is in step.
    default:
        return;
    }
}

void Groomer::step(Kind kind, Sprite& tool, const Step& step, Image* outline) {
    if (effect_)
        effect_->setPosition(step.effectPoint());

    switch (kind) {
    case Kind::Shampoo:
        // The null test comes first, so without an outline no foam is added.
        if (outline && ModelLayer::checkSpriteAlpha2(mask_, step.workPoint(), outline))
            foam_->addBubble("common/bubble.png", step.workPoint());
        return;
    case Kind::ShowerHead:
        // Both ends of the stroke are shifted by the same offset, so that strokes join up from
        // step to step. With the finger going from (90, 100) to (100, 100) and an offset of (0,
        // -40), it covers (90, 60) to (100, 60).
        stroke(water_, step.workPoint(), step.previousFinger + step.workOffset);
        stroke(dirt_, step.workPoint(), step.previousFinger + step.workOffset);
        // The step is captured by value, because the caller's reference need not last until the
        // delay is over. The foam pointer is copied as well, so the callback doesn't touch the
        // groomer itself.
        return scene_.runAfter(kRinseDelaySeconds, [foam = foam_, step] { foam->removeBubble(step.finger); });
    case Kind::HairDrier:
        stroke(water_, step.previousFinger, step.finger);
        return stroke(dirt_, step.previousFinger, step.finger);
    case Kind::Towel:
        return stroke(water_, step.previousFinger, step.finger);
    case Kind::Comb:
        return combOut(step.finger);
    case Kind::Scissors:
        stroke(longFur_, step.previousFinger, step.finger);
        if (pet_ == kSquirrel)
            snip(tool, step.effectPoint());
        return;
    case Kind::Unknown:
        return;
    }
}

// The tool is shown again because snip may have hidden it. Both members are emptied before their
// nodes are removed, so a second call finds nothing to remove and the next drag creates its own.
void Groomer::letGo(Sprite& tool) {
    tool.setVisible(true);
    for (Node* shownDuringDrag : {std::exchange(effect_, nullptr), std::exchange(snippingScissors_, nullptr)})
        if (shownDuringDrag)
            shownDuringDrag->removeFromParent();
}

// Rinsing clears whatever foam the strokes missed. Drying puts the tangles on, so there is nothing
// to comb before that.
void Groomer::finish(Kind kind) {
    if (kind == Kind::ShowerHead)
        foam_->removeAllBubble();
    if (kind == Kind::HairDrier)
        for (const auto& [slot, picture] : tangles_)
            model_->addSpriteToSlot(slot, picture);
}

void Groomer::nameOverlays() {
    for (int i = 1; i <= kWaterCount; ++i)
        water_.push_back({fmt::format("{}/water{}", pet_, i), fmt::format("{}/water{}.png", pet_, i)});
    // For a pet that doesn't start grubby the list stays empty, and the loops over it do nothing.
    for (int i = 1; startsGrubby(pet_) && i <= kDirtCount; ++i)
        dirt_.push_back({fmt::format("{}_dirty_{}", pet_, i), fmt::format("{}/dirty{}.png", pet_, i)});
    for (const std::string_view part : kCutParts)
        longFur_.push_back({fmt::format("{}_cut_{}", pet_, part), fmt::format("{}/cut/{}.png", pet_, part)});
    // The slots are numbered, "petC_cut_1" to "petC_cut_10" for petC, but they all share one
    // picture.
    for (int i = 1; i <= kTangleCount; ++i)
        tangles_.push_back({fmt::format("{}_cut_{}", pet_, i), fmt::format("{}/cut.png", pet_)});
}

void Groomer::addPet() {
    model_ = SpineModelLayer::create();
    model_->setContentSize(kDesignSize);
    KxVisibleRect::setPosition(model_, {0, 0}, Edge::Bottom | Edge::Left);
    scene_.addChild(model_, kPetZ);
    model_->setFuncName(pet_);
    model_->setArmName("aniLoop");
    model_->setSkinName(pet_ == kSquirrel ? "skin00" : kNaturalSkin);
    model_->setArmPosition(KxVisibleRect::getPosition(kPetPoint));
    model_->displayLayer();

    // Dirt and long fur are painted on at the start only for a grubby pet.
    if (!startsGrubby(pet_))
        return;
    for (const auto& [slot, picture] : dirt_)
        model_->initScribbleNode(slot, picture, BrushType::Paint, true, nullptr);
    for (const auto& [slot, picture] : longFur_)
        model_->initScribbleNode(slot, picture, BrushType::Paint, true, &scene_);
}

void Groomer::armEraser(const Overlays& overlays) {
    for (const Overlay& overlay : overlays)
        model_->nodeEaseBegan(overlay.slot, "", BrushType::Erase);
}

void Groomer::stroke(const Overlays& overlays, Vec2 from, Vec2 to) {
    for (const Overlay& overlay : overlays)
        model_->nodeMove(overlay.slot, from, to);
}

void Groomer::startEffect(std::string_view file, Vec2 finger) {
    effect_ = ParticleSystem::create(file);
    effect_->setPosition(finger + kEffectStartOffset);
    scene_.addChild(effect_, kEffectZ);
}

// The search goes on after a hit, so one touch can fade several tangles that lie close together.
void Groomer::combOut(Vec2 finger) {
    // A tangle's bone is named like its slot.
    for (const Overlay& tangle : tangles_)
        if (model_->checkBoneCollision(tangle.slot, finger))
            model_->boneFadeout(tangle.slot);
}

// The animated scissors are made on the first step of a drag and then only moved. If they can't be
// created, the return comes before the tool is hidden, so the player still sees something in hand.
void Groomer::snip(Sprite& tool, Vec2 effectPoint) {
    if (!snippingScissors_) {
        SkeletonNode* scissors = SkeletonNode::create("animation/scissors");
        if (!scissors)
            return;
        scissors->addAnimation(0, "aniScissor", true);
        scene_.addChild(scissors, zorder::kTopmost);
        snippingScissors_ = scissors;
    }
    tool.setVisible(false);
    snippingScissors_->setPosition(effectPoint + kScissorsOffset);
}

} // namespace velmira
