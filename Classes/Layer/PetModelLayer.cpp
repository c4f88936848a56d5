/*
 * Carries what the pet layers share: sprites found by tag, pixel hit tests, two treatments, and
 * the names of bones and pictures. A treatment moves one way through its stage: the collision call
 * puts an armature under a tag, and the "Ok" call, given the same tag, plays it out, removes it
 * and celebrates. Ointment and oil take this path with a record and a stage each. Queries and
 * picture paths are built from FuncName, so it has to be set first.
 */
#include "Layer/PetModelLayer.h"

#include "Scribble/ScribbleNode.h"
#include "animation/ArmatureCache.h"
#include "animation/ArmatureNode.h"
#include "framework/DataManager.h"
#include "framework/Effects.h"
#include "framework/KxVisibleRect.h"
#include "framework/Sounds.h"
#include "graphics/Image.h"
#include "scene/Sprite.h"

#include <fmt/core.h>

namespace velmira {
namespace {

// On the 0 to 255 alpha scale this is a fifth of full opacity: 51 is a hit, 50 a miss.
constexpr int kFaintestSolidAlpha = 51;

constexpr Rect kSoreSpot{215, 513, 217, 245};
constexpr Vec2 kTreatmentPosition{316, 639};
constexpr int kTreatmentZ = 200;
constexpr float kPlayOutSeconds = 2.5f;
constexpr Vec2 kCelebrationPosition{480, 420};

} // namespace

// The two armatures number their movements in opposite order: ointment applies with 1 and finishes
// with 0, oil the other way round.
struct PetModelLayer::Treatment {
    std::string_view file;
    std::string_view armature;
    int applyMovement = 0;
    int finishMovement = 0;
    int celebrationZ = 0;
};

const PetModelLayer::Treatment PetModelLayer::kOintment{"bathspa/bathspa2.ExportJson", "bathspa2", 1, 0, 402};
const PetModelLayer::Treatment PetModelLayer::kOil{"bathspa/oil.ExportJson", "oil", 0, 1, 401};

Sprite* PetModelLayer::addSprite(std::string_view file, Vec2 position, int z, int tag) {
    removeChildByTag(tag);
    Sprite* sprite = Sprite::create(file);
    sprite->setPosition(position);
    addChild(sprite, z, tag);
    return sprite;
}

void PetModelLayer::setSpriteVisible(int tag, bool visible) {
    if (Node* child = childByTag(tag))
        child->setVisible(visible);
}

bool PetModelLayer::checkSpriteAlpha2(const Node* sprite, Vec2 point, const Image* image) {
    return sprite && isSolidAt(worldBoxOf(*sprite), point, image);
}

bool PetModelLayer::checkSpriteAlpha(int tag, Vec2 point, const Image* image) const {
    return checkSpriteAlpha2(childByTag(tag), point, image);
}

Rect PetModelLayer::worldBoxOf(const Node& node) {
    return {node.toWorld({}), node.contentSize()};
}

bool PetModelLayer::isSolidAt(const Rect& box, Vec2 point, const Image* image) {
    // The earlier tests guard the pixel read, so a point outside the box never reaches it. With
    // the box at (100, 200), the point (130, 250) reads the image at (30, 50).
    return image && !image->pixels().empty() && box.contains(point) &&
           image->colorAt(point - box.origin).a >= kFaintestSolidAlpha;
}

bool PetModelLayer::ointmentCollisionBone(int tag, std::string_view, int, Vec2 point) {
    return apply(kOintment, ointmentStage_, tag, point);
}

void PetModelLayer::ointmentOk(int tag) {
    // The rash heals as the play-out starts, 2.5 seconds before the celebration.
    if (finish(kOintment, ointmentStage_, tag))
        healRash();
}

bool PetModelLayer::oilCollisionBone(int tag, std::string_view, int, Vec2 point) {
    return apply(kOil, oilStage_, tag, point);
}

void PetModelLayer::oilOk(int tag) {
    finish(kOil, oilStage_, tag);
}

bool PetModelLayer::apply(const Treatment& treatment, Stage& stage, int tag, Vec2 point) {
    if (stage != Stage::NotStarted || !KxVisibleRect::getRect(kSoreSpot).contains(point))
        return false;
    // The stage changes before the armature is made, so a treatment is used up even if its
    // armature cannot be created.
    stage = Stage::Applied;
    ArmatureCache::get().reloadFile(treatment.file);
    if (auto* armature = ArmatureNode::create(treatment.armature)) {
        armature->setPosition(kTreatmentPosition);
        addChild(armature, kTreatmentZ, tag);
        armature->play(treatment.applyMovement);
    }
    return true;
}

bool PetModelLayer::finish(const Treatment& treatment, Stage& stage, int tag) {
    if (stage != Stage::Applied)
        return false;
    stage = Stage::Finished;
    // The callback copies this reference, which keeps the armature alive until the play-out is
    // over.
    const RefPtr<ArmatureNode> armature = childByTag<ArmatureNode>(tag);
    if (!armature)
        return false;
    armature->play(treatment.finishMovement);
    runAfter(kPlayOutSeconds, [this, armature, z = treatment.celebrationZ] {
        armature->stop();
        armature->removeFromParent();
        celebrate(z);
    });
    return true;
}

void PetModelLayer::celebrate(int z) {
    replaceParticles(*this, "back_spa_done.plist", kCelebrationPosition, z);
    sound::play("got.mp3");
}

Rect PetModelLayer::getScaleRect(const Rect& rect, float scale) {
    // Margins are cut to whole points before they are halved. A rectangle at (10, 20) of 101 by
    // 51, scaled by 0.5, has margins 50 and 25, and becomes (35, 32) of 51 by 26. A scale above 1
    // makes the margins negative, which grows the rectangle.
    const float marginX = std::trunc(rect.size.width - rect.size.width * scale);
    const float marginY = std::trunc(rect.size.height - rect.size.height * scale);
    return {std::trunc(rect.left() + std::trunc(marginX / 2)),
            std::trunc(rect.bottom() + std::trunc(marginY / 2)), rect.size.width - marginX,
            rect.size.height - marginY};
}

void PetModelLayer::finishCanvas(ScribbleNode& canvas, const std::string& picture, BrushType type,
                                 Vec2 stampAt) {
    canvas.useTarget(picture);
    canvas.useBrush(picture, type, 1);
    if (type == BrushType::Mask)
        canvas.resetCanvas();
    else
        canvas.paint(stampAt);
}

RefVector<Model> PetModelLayer::modelRows() const {
    return DataManager::getInstance()->queryModel("select * from " + funcName_);
}

std::string PetModelLayer::numbered(std::string_view stem, int number) {
    return fmt::format("{}_{}", stem, number);
}

std::vector<std::string> PetModelLayer::namesOf(std::string_view stem, int count) {
    // A count of 0 stands for a single bone without a number. "stone" with 3 gives "stone_1" to
    // "stone_3"; a negative count gives an empty list.
    if (count == 0)
        return {std::string(stem)};
    std::vector<std::string> names;
    for (int number = 1; number <= count; ++number)
        names.push_back(numbered(stem, number));
    return names;
}

std::string PetModelLayer::pictureOf(std::string_view stem) const {
    return fmt::format("{}/{}.png", funcName_, stem);
}

std::string PetModelLayer::firstPictureOf(std::string_view stem) const {
    return fmt::format("{}/{}/1.png", funcName_, stem);
}

} // namespace velmira
