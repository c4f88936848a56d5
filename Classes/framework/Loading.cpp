/*
 * Plays the splash as a chain of sprite sheets over two still pictures. playAnim cuts a sheet into
 * frames, runs them on a sprite of its own and passes the step number to animCallback, which
 * starts the next bubble or, after the last, asks ControlManager for the story. The eyes run
 * beside the chain and do not hold it up.
 */
#include "framework/Loading.h"

#include "framework/ControlManager.h"
#include "framework/KxVisibleRect.h"
#include "framework/Tags.h"
#include "graphics/SpriteFrame.h"
#include "graphics/TextureCache.h"
#include "scene/Actions.h"
#include "scene/FrameAnimation.h"
#include "scene/Sprite.h"

namespace velmira {
namespace {

/// They play one after the other, and a bubble's step is its index.
constexpr Loading::Sheet kBubbles[] = {
    {"loading/left.png", 2, 8, 15, {66, 446}, 0.08f},
    {"loading/right1.png", 2, 8, 15, {545, 585}, 0.08f},
    {"loading/right2.png", 3, 6, 18, {510, 441}, 0.08f},
};
constexpr int kLastStep = std::ssize(kBubbles) - 1;

// The step for the eyes has to lie outside the bubbles' 0 to 2, or their end would start a second
// bubble or the story.
constexpr Loading::Sheet kEyes{"loading/eye_animation.png", 3, 6, 18, {310, 570}, 0.12f};
/// Nothing follows it.
constexpr int kEyesStep = 9;

constexpr int kFigureZ = 1;

// Gives no frames when the texture cannot be loaded.
RefVector<SpriteFrame> cutIntoFrames(const Loading::Sheet& sheet) {
    Texture* texture = TextureCache::get().load(sheet.file);
    if (!texture)
        return {};
    const Size cell{texture->size().width / sheet.columns, texture->size().height / sheet.rows};
    RefVector<SpriteFrame> frames;
    // The count can be smaller than the grid: a 2 by 8 sheet with 15 frames leaves its last cell
    // unused.
    for (int i = 0; i < sheet.frames; ++i) {
        // Dividing by the columns gives the row, and the remainder the column: in a sheet of 8
        // columns, frame 10 is row 1, column 2, both counted from 0.
        const auto [row, column] = std::div(i, sheet.columns);
        frames.emplace_back(SpriteFrame::create(texture, {{column * cell.width, row * cell.height}, cell}));
    }
    return frames;
}

} // namespace

bool Loading::initScene() {
    addPicture("loading/loading.png", kDesignCentre, zorder::kBackground);
    addPicture("loading/bear.png", kDesignCentre, kFigureZ);
    playAnim(kEyes, kEyesStep);
    playAnim(kBubbles[0], 0);
    return true;
}

void Loading::playAnim(const Sheet& sheet, int step) {
    // The transparent picture only gives the animation a sprite to run on.
    Node* sprite = addPicture("loading/transparent.png", sheet.designPoint, kFigureZ);
    sprite->runAction(sequence(animate(cutIntoFrames(sheet), sheet.secondsPerFrame),
                               call([this, step] { animCallback(step); })));
}

void Loading::animCallback(int step) {
    // The last step is tested apart because step + 1 would run past the end of kBubbles.
    if (step == kLastStep)
        ControlManager::getInstance()->goStory();
    else if (step >= 0 && step < kLastStep)
        playAnim(kBubbles[step + 1], step + 1);
}

Node* Loading::addPicture(std::string_view file, Vec2 designPoint, int z) {
    Sprite* picture = Sprite::create(file);
    KxVisibleRect::setPosition(picture, designPoint);
    addChild(picture, z);
    return picture;
}

} // namespace velmira
