/*
 * Puts petA on the stage at half speed and binds a paint canvas to each listed body part, on which
 * the finger then works. The skeleton and its canvases come only once the transition has finished;
 * if the skeleton fails to load, the scene stays without them.
 */
#include "scenes/SpineTest.h"

#include "Layer/DressedPet.h"
#include "Scribble/ScribbleSpineNode.h"
#include "animation/SkeletonNode.h"
#include "framework/ButtonLayer2.h"
#include "framework/CoinBarLayer.h"
#include "framework/UserManager.h"

#include <fmt/core.h>

namespace velmira {
namespace {

constexpr float kPetY = 100;
constexpr float kPetTimeScale = 0.5f;
constexpr std::string_view kBodyParts[] = {"arm_down", "arm_up",      "body",       "earl", "earr",
                                           "eyebrow",  "eyelidclose", "eyelidopen", "face", "foot_up",
                                           "leg_down", "leg_up",      "mouth",      "nose", "xb"};

} // namespace

bool SpineTest::init() {
    if (!ParentScene::init())
        return false;
    UserManager::getInstance()->setModelid(1);
    initLoadBg("home/bg_home.jpg");
    coinBar_->setVisible(false);
    buttonBar_->setVisible(false);
    return true;
}

void SpineTest::onEnter() {
    PaintTestScene::onEnter();
    playModelFirstSound("Marisel's beauty boutique.mp3");
    playMusic();
}

void SpineTest::onEnterTransitionDidFinish() {
    PaintTestScene::onEnterTransitionDidFinish();
    petSkeleton_ = SkeletonNode::create("petA");
    if (!petSkeleton_)
        return;
    petSkeleton_->setPosition({centre_.x, kPetY});
    addChild(petSkeleton_);
    petSkeleton_->addAnimation(0, "aniLoop", true);
    petSkeleton_->setSkin(kNaturalSkin);
    petSkeleton_->setTimeScale(kPetTimeScale);

    // Each name serves twice: "nose" gives the skeleton part petA_nose and the picture
    // petA/skin01/nose.png, so a new entry needs both. A part that yields no canvas is left out,
    // and the rest are still enabled.
    for (const std::string_view part : kBodyParts)
        if (auto* canvas = canvases_.bind(petSkeleton_, fmt::format("petA_{}", part),
                                          fmt::format("petA/skin01/{}.png", part), Scribble::BrushType::Paint,
                                          false, *this))
            canvas->enable();
}

} // namespace velmira
