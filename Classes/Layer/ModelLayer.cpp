/*
 * Runs one armature: puts it up, dresses its bones from table rows, swaps their pictures and turns
 * bones into canvases that strokes paint or erase. Bones are addressed by name, and a name the
 * armature lacks mostly leads to nothing being done. A canvas stays in `scribbleNodes_` from
 * `initScribbleNode` until `nodeRemove` or `clearData`; in between, `nodeBegan` or `nodeEaseBegan`
 * sets the brush, `nodeMove` paints and `nodeEnd` finishes. The grooming steps build on `hit`,
 * which lets each display be dealt with once, and keep their progress in `stoneCount_`,
 * `furCount_` and `furIndex_`.
 */
#include "Layer/ModelLayer.h"

#include "Scribble/ScribbleArmatureNode.h"
#include "animation/ArmatureCache.h"
#include "animation/ArmatureNode.h"
#include "core/Files.h"
#include "core/Log.h"
#include "framework/DataManager.h"
#include "framework/Sounds.h"
#include "framework/UserManager.h"
#include "graphics/Image.h"
#include "graphics/SpriteFrameCache.h"
#include "graphics/Texture.h"
#include "graphics/TextureCache.h"
#include "scene/Actions.h"
#include "scene/RenderTexture.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

namespace velmira {
namespace {

constexpr int kSkinChangesPerPurge = 7;

constexpr float kFaceScale = 0.6344f;
constexpr Vec2 kFacePosition{345, 498};
constexpr float kFaceWorldX = 151;

constexpr float kSoftEraseRate = 0.05f;
constexpr float kSoftEraseAlphaTest = 0.9f;

constexpr float kVanishSeconds = 1;
constexpr float kPickSeconds = 0.3f;
constexpr float kLingerSeconds = 1;
constexpr float kPickedFadeSeconds = 0.5f;
constexpr float kRashFadeSeconds = 0.8f;

// Stones and fur share this limit, and `dropStones` also takes it as the highest bone number to
// drop.
constexpr int kPiecesPerStep = 4;
constexpr float kSecondsBetweenStones = 1.5f;
constexpr float kFallSeconds = 0.5f;
constexpr Vec2 kFall{0, -800};

constexpr Vec2 kTuftAnchor{0.35f, 0.5f};
// With a tag base of 200, tuft 3 has its uncut sprite at 203 and its cut one at 213. Numbers up to
// 10 keep the two ranges apart.
constexpr int kCutTuftTagOffset = 10;

constexpr int kPromptZ = 20;
constexpr int kTuftZ = 50;
constexpr int kPickedZ = 100;
constexpr int kFurCelebrationZ = 403;

/// The user object of a display that has been dealt with.
struct DoneMark final : Ref {};

// A display without a user object casts to null and so counts as not done. Giving a display
// another user object would wipe out its mark.
bool isDone(const Node& display) {
    return dynamic_cast<DoneMark*>(display.userObject());
}

std::string sharedPictureOf(std::string_view name) {
    return fmt::format("model/{}.png", name);
}

// A shared picture wins over the model's own; without one, model 1 takes its picture from the
// folder model1.
std::string sharedOrModelPictureOf(std::string_view name) {
    const std::string shared = sharedPictureOf(name);
    return Files::get().exists(shared)
               ? shared
               : fmt::format("model{}/{}.png", UserManager::getInstance()->getModelid(), name);
}

void showFrame(Node* display, const Sprite* source, bool flippedY) {
    if (auto* sprite = dynamic_cast<Sprite*>(display); sprite && source) {
        sprite->setFrame(source->frame());
        sprite->setFlippedY(flippedY);
    }
}

} // namespace

ModelLayer* ModelLayer::create() {
    return createAndInit<ModelLayer>();
}

Scene* ModelLayer::scene() {
    return Scene::createWith(create());
}

// Covers a layer that is destroyed without ever having left the stage through `onExit`.
ModelLayer::~ModelLayer() {
    clearData();
}

void ModelLayer::displayLayer() {
    // The armature is created by name from this file's data, so the file has to be loaded first.
    ArmatureCache::get().addFile(getArmFileName());
    armature_ = ArmatureNode::create(getArmName());
    if (!armature_)
        return;
    armature_->setPosition(getArmPosition());
    addChild(armature_, kModelZ);
    armature_->play(0);
    if (getIsInit())
        initModel();
}

ArmatureNode* ModelLayer::armature() const {
    return armature_;
}

void ModelLayer::initModel() {
    for (const auto& row : modelRows())
        dress(static_cast<SetUp>(row->getInitdo()), row->getName(), row->getVal1());
}

// The set-up is cast from a number in the table, and one that matches no case changes nothing. In
// the cases that test for it, a count of 0 means a single bone instead of a numbered series.
void ModelLayer::dress(SetUp setUp, const std::string& stem, int count) {
    const std::string first = numbered(stem, 1);
    switch (setUp) {
    case SetUp::Picture:
        // The bone named by the stem is preferred, and the first numbered one stands in when the
        // armature lacks it.
        if (count == 0)
            return changeSkin(stem, first, sharedOrModelPictureOf(stem));
        for (const std::string& bone : namesOf(stem, count))
            changeSkin(bone, {}, pictureOf(stem));
        return;
    case SetUp::Overlay:
        for (const std::string& bone : namesOf(stem, count))
            initScribbleNode(bone, pictureOf(stem), BrushType::Mask, true);
        return;
    case SetUp::FirstCanvas:
        return initScribbleNode(first, firstPictureOf(stem), BrushType::Paint, true);
    case SetUp::Hidden:
        return hideBone(stem);
    case SetUp::HiddenPicture:
        if (count == 0) {
            changeSkin(stem, {}, sharedOrModelPictureOf(stem));
            return hideBone(stem);
        }
        // These bones keep their display selected and are only made invisible, so that `hit` can
        // still find them and `stoneCollisionBone` can show them when touched.
        for (const std::string& bone : namesOf(stem, count)) {
            changeSkin(bone, {}, sharedPictureOf(stem));
            visibleBone(bone, false);
        }
        return;
    case SetUp::NumberedPicture:
        // Here the preference is reversed: the first numbered bone, then the stem. In a series
        // each bone gets the picture of its own name, where the other cases repeat one picture.
        if (count == 0)
            return changeSkin(first, stem, firstPictureOf(stem));
        for (const std::string& bone : namesOf(stem, count))
            changeSkin(bone, {}, sharedPictureOf(bone));
        return;
    }
}

void ModelLayer::playAni(int number) {
    if (armature_)
        armature_->play(std::to_string(number));
}

void ModelLayer::clearData() {
    // From here on `findCanvas` returns null, so late strokes are ignored.
    scribbleNodes_.clear();
    ArmatureCache::get().removeFile(getArmFileName());
}

void ModelLayer::onExit() {
    PetModelLayer::onExit();
    clearData();
}

// ---- Bone displays

ArmatureBone* ModelLayer::findBone(std::string_view name) const {
    return armature_ ? armature_->findBone(name) : nullptr;
}

Node* ModelLayer::displayOf(std::string_view bone) const {
    const ArmatureBone* found = findBone(bone);
    return found ? found->displayNode() : nullptr;
}

// Selecting first means that a hidden bone yields its display too, but also that it comes back
// into view. Use `displayOf` to look without changing anything.
Node* ModelLayer::showFirstDisplay(std::string_view bone) {
    showBone(bone);
    return displayOf(bone);
}

void ModelLayer::hideBone(std::string_view bone) {
    if (ArmatureBone* found = findBone(bone))
        found->selectDisplay(kNoDisplay);
}

void ModelLayer::showBone(std::string_view bone) {
    if (ArmatureBone* found = findBone(bone))
        found->selectDisplay(0);
}

void ModelLayer::visibleBone(std::string_view bone, bool visible) {
    if (Node* display = showFirstDisplay(bone))
        display->setVisible(visible);
}

void ModelLayer::changeSkin(std::string_view bone, std::string_view alternative, const std::string& picture) {
    // The flip is undone because `changeBoneByTexture` may have left the sprite upside down. If
    // the picture does not load, the flip stays as it was.
    if (auto* sprite = dynamic_cast<Sprite*>(showFirstDisplay(findBone(bone) ? bone : alternative)))
        if (sprite->setPicture(picture))
            sprite->setFlippedY(false);
    // Counts calls, whether or not a picture changed: the seventh purges and starts the count
    // again.
    if (++skinChangeCount_ == kSkinChangesPerPurge) {
        skinChangeCount_ = 0;
        purgeUnusedPictures();
    }
}

void ModelLayer::changeBoneBySprite(std::string_view bone, Sprite* sprite) {
    showFrame(showFirstDisplay(bone), sprite, false);
}

// Flipped because OpenGL keeps the rows of a rendered texture from the bottom up.
void ModelLayer::changeBoneByTexture(std::string_view bone, RenderTexture* picture) {
    showFrame(showFirstDisplay(bone), picture ? picture->sprite() : nullptr, true);
}

void ModelLayer::addFaceBone(std::string_view bone, RenderTexture* picture) {
    if (!picture)
        return;
    picture->sprite()->setScale(kFaceScale);
    ArmatureBone* face = findBone(bone);
    if (!face)
        return;
    // Read before the bone is moved. A bone at world x 160 is 9 past the wanted 151, so it is
    // placed at 345 - 9 = 336.
    const float worldX = face->toWorld({}).x;
    face->setDisplay(0, picture->takeSprite());
    face->selectDisplay(0);
    face->setPosition(kFacePosition - Vec2{worldX - kFaceWorldX, 0});
}

void ModelLayer::boneFadeOut(std::string_view bone, float delaySeconds, float seconds) {
    // Looks without selecting, so a bone that shows nothing is not brought back just to fade away.
    if (!displayOf(bone))
        return;
    Node* display = showFirstDisplay(bone);
    display->stopAllActions();
    // The name is copied, since the view may no longer be valid when the action ends. `nodeRemove`
    // does nothing for a bone without a canvas.
    const auto remove = call([this, name = std::string(bone)] {
        hideBone(name);
        nodeRemove(name);
    });
    // A canvas shows its paint through an inner sprite, so the fade runs on that one. The reset
    // must precede `remove`, which lets go of the canvas that the bare pointer refers to.
    if (auto* canvas = dynamic_cast<ScribbleArmatureNode*>(display))
        canvas->getCanvas()->sprite()->runAction(sequence(delay(delaySeconds),
                                                          together(fadeOut(seconds), tintTo(seconds, kBlack)),
                                                          call([canvas] { canvas->resetCanvas(); }), remove));
    else
        display->runAction(sequence(delay(delaySeconds), fadeOut(seconds), remove));
}

void ModelLayer::boneFadeIn(std::string_view bone, float seconds) {
    if (!showFirstDisplay(bone))
        return;
    visibleBone(bone, true);
    boneAction(bone, fadeIn(seconds));
}

void ModelLayer::boneAction(std::string_view bone, const RefPtr<Action>& action) {
    // Ends whatever still ran, so a new action replaces the old one instead of mixing with it. It
    // also selects the first display, which is the one `displayOf` then finds.
    boneStopAction(bone);
    if (Node* display = displayOf(bone))
        display->runAction(action);
}

void ModelLayer::boneStopAction(std::string_view bone) {
    log::check(findBone(bone), "bone is nulll ");
    if (Node* display = showFirstDisplay(bone))
        display->stopAllActions();
}

Rect ModelLayer::getBoneRect(std::string_view bone) const {
    const Node* display = displayOf(bone);
    return display ? worldBoxOf(*display) : Rect{};
}

void ModelLayer::healRash() {
    boneFadeOut("rash", 0, kRashFadeSeconds);
}

// ---- Canvases

ScribbleArmatureNode* ModelLayer::findCanvas(std::string_view bone) const {
    const auto found = scribbleNodes_.find(bone);
    return found == scribbleNodes_.end() ? nullptr : found->second.get();
}

void ModelLayer::initScribbleNode(std::string_view bone, const std::string& picture, BrushType type,
                                  bool fill) {
    // A bone that already has a canvas keeps its paint and its brush; only the target changes, and
    // `type` and `fill` are not used.
    if (ScribbleArmatureNode* canvas = findCanvas(bone)) {
        canvas->useTarget(picture);
        return showBone(bone);
    }
    ArmatureBone* place = findBone(bone);
    // Loaded for its size, which becomes the canvas's. Without the bone or the picture no canvas
    // is made, and later strokes on that bone do nothing.
    const Texture* texture = place ? TextureCache::get().load(picture) : nullptr;
    if (!texture)
        return;

    auto* canvas = ScribbleArmatureNode::create(texture->size());
    scribbleNodes_.emplace(bone, canvas);
    canvas->useTarget(picture);
    canvas->useBrush(picture, type, 1);
    canvas->disable();
    canvas->setArmaturePosition(armature_->position());
    canvas->antiAliasing();
    // A filled canvas starts out showing the picture, ready to be erased; an unfilled one waits
    // for strokes to bring it out.
    if (fill)
        canvas->fillWith(picture);
    place->setDisplay(0, canvas);
    place->selectDisplay(0);
    canvas->setBone(place);
    canvas->setSkinData({.position = canvas->position()});
}

void ModelLayer::nodeBegan(std::string_view bone, const std::string& brush, BrushType type) {
    if (ScribbleArmatureNode* canvas = findCanvas(bone)) {
        // Solid strokes and an alpha test of 0 also undo what `nodeEaseBegan` set on the same
        // canvas.
        canvas->setBrushSolid(true, 1);
        canvas->setBrushAlphaTestValue(0);
        canvas->useBrush(brush, type, 1);
    }
}

void ModelLayer::nodeEaseBegan(std::string_view bone, const std::string& brush, BrushType) {
    if (ScribbleArmatureNode* canvas = findCanvas(bone)) {
        // The caller's type is ignored: soft strokes work as a mask, at a rate of 0.05 instead of
        // 1, until `nodeBegan` makes the brush solid again.
        canvas->useBrush(brush, BrushType::Mask, 1);
        canvas->setBrushSolid(false, kSoftEraseRate);
        canvas->setBrushAlphaTestValue(kSoftEraseAlphaTest);
    }
}

void ModelLayer::nodeMove(std::string_view bone, Vec2 from, Vec2 to) {
    if (ScribbleArmatureNode* canvas = findCanvas(bone))
        canvas->paint(from, to);
}

void ModelLayer::nodeEnd(std::string_view bone, const std::string& picture, BrushType type) {
    // The armature needs no check, because a canvas exists only where one of its bones was found.
    if (ScribbleArmatureNode* canvas = findCanvas(bone))
        finishCanvas(*canvas, picture, type, armature_->position());
}

void ModelLayer::nodeRemove(std::string_view bone) {
    if (ScribbleArmatureNode* canvas = findCanvas(bone)) {
        // The map's reference keeps the canvas alive through these two steps, so its entry has to
        // be erased last. After that `initScribbleNode` can start afresh on the bone.
        canvas->getBone()->removeDisplay(0);
        canvas->removeFromParent();
        scribbleNodes_.erase(std::string(bone));
    }
}

// ---- Hit tests and grooming steps

bool ModelLayer::checkBoneAlpha(std::string_view bone, Vec2 point, const Image* image) const {
    log::check(findBone(bone), "bone is null");
    const Node* display = displayOf(bone);
    // The tested box starts at the display's world origin and takes its size from the image, not
    // from the display.
    return display && image && isSolidAt({display->toWorld({}), image->size()}, point, image);
}

// Returns a display at most once: the mark set here makes later touches miss it, and `checkBoneOk`
// reads the same mark.
Node* ModelLayer::hit(std::string_view bone, Vec2 point) {
    Node* display = displayOf(bone);
    if (!display || isDone(*display) || !worldBoxOf(*display).contains(point))
        return nullptr;
    display->setUserObject(makeRef<DoneMark>());
    return display;
}

// A display of 40 x 20 whose origin lies at (100, 50) in this layer has its centre at (120, 60).
Vec2 ModelLayer::centreOf(const Node& display) const {
    return toLocal(display.toWorld({})) + display.contentSize().centre();
}

void ModelLayer::checkCollisionBone(std::string_view bone, Vec2 point) {
    if (Node* display = hit(bone, point)) {
        display->runAction(fadeOut(kVanishSeconds));
        sound::play("magic_zing.mp3");
    }
}

void ModelLayer::checkCollisionBone2(std::string_view bone, Vec2 point, const std::string& picture) {
    Node* display = hit(bone, point);
    if (!display)
        return;
    display->runAction(fadeOut(kPickSeconds));
    // The picked picture is a separate sprite on the layer, so it outlasts the fading display: it
    // stays for 1 second, fades for 0.5 and removes itself.
    Sprite* picked = Sprite::create(picture);
    picked->setPosition(centreOf(*display));
    addChild(picked, kPickedZ);
    picked->runAction(sequence(delay(kLingerSeconds), fadeOut(kPickedFadeSeconds), removeSelf()));
    sound::play("ointment_pick.mp3");
}

// A bone without a display counts as not done. A count of 0 is true at once, and a negative one is
// false.
bool ModelLayer::checkBoneOk(std::string_view stem, int count) const {
    for (int number = 1; number <= count; ++number)
        if (const Node* display = displayOf(numbered(stem, number)); !display || !isDone(*display))
            return false;
    return count >= 0;
}

void ModelLayer::addAnimationPrompt(int tag, std::string_view bone, std::string_view file,
                                    std::string_view armatureName) {
    const Node* display = displayOf(bone);
    // A tag already in use means the prompt is showing. The tag has to be the tag base plus the
    // bone's number, or `stoneCollisionBone` will not remove it.
    if (stoneCount_ == kPiecesPerStep || !display || isDone(*display) || childByTag(tag))
        return;
    ArmatureCache::get().addFile(file);
    if (auto* prompt = ArmatureNode::create(armatureName)) {
        prompt->setPosition(centreOf(*display));
        addChild(prompt, kPromptZ, tag);
        prompt->play(0);
    }
}

bool ModelLayer::stoneCollisionBone(int tagBase, std::string_view stem, int count, Vec2 point) {
    const int before = stoneCount_;
    // One touch can uncover several stones that overlap, but with three found already it takes
    // just one more, and the loop ends.
    for (int number = 1; number <= count && stoneCount_ < kPiecesPerStep; ++number) {
        if (Node* stone = hit(numbered(stem, number), point)) {
            stone->setVisible(true);
            removeChildByTag(tagBase + number);
            if (++stoneCount_ == kPiecesPerStep)
                dropStones(stem);
        }
    }
    return stoneCount_ > before;
}

void ModelLayer::dropStones(std::string_view stem) {
    // Stone 1 starts to fall after 1.5 seconds and stone 4 after 6, each taking half a second. The
    // bone is hidden only after its fall.
    for (int number = 1; number <= kPiecesPerStep; ++number) {
        const std::string bone = numbered(stem, number);
        if (Node* stone = displayOf(bone))
            stone->runAction(sequence(delay(number * kSecondsBetweenStones), moveBy(kFallSeconds, kFall),
                                      call([this, bone] { hideBone(bone); })));
    }
}

bool ModelLayer::furCollisionBone(int tagBase, std::string_view stem, int count, Vec2 point) {
    // A positive `furIndex_` is the tuft that waits to be cut, and no other is taken until `furOk`
    // clears it.
    if (furCount_ == kPiecesPerStep || furIndex_ > 0)
        return false;
    for (int number = 1; number <= count; ++number) {
        const std::string bone = numbered(stem, number);
        const Node* fur = hit(bone, point);
        if (!fur)
            continue;
        furIndex_ = number;
        ++furCount_;
        const int tag = tagBase + number;
        // Both sprites stand in for the bone, which is hidden only once its centre has been read.
        // The cut one waits invisibly for `furOk`.
        addSprite("bathspaui/fur_u.png", centreOf(*fur), kTuftZ, tag)->setAnchor(kTuftAnchor);
        addSprite("bathspa/fur_u2.png", centreOf(*fur), kTuftZ, tag + kCutTuftTagOffset)
            ->setAnchor(kTuftAnchor);
        setSpriteVisible(tag + kCutTuftTagOffset, false);
        hideBone(bone);
        // Only one tuft can wait, so one that overlaps it stays for the next touch.
        return true;
    }
    return false;
}

void ModelLayer::furOk(int tagBase) {
    // Needs the tag base that `furCollisionBone` was given, or the waiting tuft is not found and
    // nothing happens.
    const int tag = tagBase + furIndex_;
    if (furIndex_ == 0 || !childByTag(tag))
        return;
    removeChildByTag(tag);
    if (Node* cut = childByTag(tag + kCutTuftTagOffset)) {
        cut->setVisible(true);
        cut->runAction(sequence(delay(kLingerSeconds), moveBy(kFallSeconds, kFall)));
    }
    furIndex_ = 0;
    // The fourth tuft was counted when touched, but the celebration waits until it is cut.
    if (furCount_ == kPiecesPerStep)
        celebrate(kFurCelebrationZ);
}

} // namespace velmira
