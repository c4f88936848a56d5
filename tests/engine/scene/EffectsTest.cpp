/*
 * Runs particles, frame animations and a fade for set times and checks the colours then on screen.
 * The particle tests write a small plist from key and value pairs, load it through start() and
 * compare the result with positions worked out by hand. Time advances only through runFrames() and
 * runSeconds(), so each sample belongs to a known moment.
 */
#include "graphics/SpriteFrame.h"
#include "scene/Actions.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "scene/FadeTransition.h"
#include "scene/FrameAnimation.h"
#include "scene/ParticleSystem.h"
#include "scene/Sprite.h"
#include "support/Pictures.h"

using namespace engine;
using namespace support;

namespace {

class Particles : public PixelTest {
protected:
    /// An emitter of white squares in the middle of the screen.
    ParticleSystem* start(std::map<std::string, std::string> keys) {
        // insert() leaves existing keys alone, so a test can override these defaults.
        keys.insert({{"texture", package("square.png", Image(4, 4, kWhite))}, {"startSize", "8"}});
        std::string entries;
        for (const auto& [key, value] : keys)
            entries += fmt::format("<key>{}</key><string>{}</string>", key, value);
        auto* system = ParticleSystem::create(
            folder_.write("test.plist", "<plist><dict>" + entries + "</dict></plist>"));
        system->setPosition({100, 100});
        // Drops the emitter of the previous case, whose particles would otherwise still be drawn.
        scene_->removeAllChildren();
        scene_->addChild(system);
        runFrames(1);
        return system;
    }
};

TEST_F(Particles, FlyWhereTheirFileSays) {
    // Places are those after one second, starting from (100, 100). Gravity of -100 gives 100 / 2 =
    // 50 downwards; drag 4 limits speed 200 to about 200 / 4 = 50; shape "1 -2" scales speed 40 to
    // (40, -80). In radial mode the radius is halfway from 20 to 100, so 60, and the orbit has
    // turned from up to left.
    const std::pair<std::map<std::string, std::string>, Vec2> cases[] = {
        {{{"speed", "50"}, {"angle", "180"}, {"y", "20"}}, {50, 120}},
        {{{"gravityY", "-100"}}, {100, 50}},
        {{{"speed", "200"}, {"drag", "4"}}, {100, 148}},
        {{{"speed", "40"}, {"shape", "1 -2"}}, {140, 20}},
        {{{"x", "1"}, {"radialAcceleration", "100"}}, {151, 100}},
        {{{"mode", "radial"}, {"startRadius", "20"}, {"endRadius", "100"}, {"orbit", "90"}}, {40, 100}},
    };
    for (auto [keys, place] : cases) {
        // One second is half of the life of 2, so the colour is halfway from red to blue. The keys
        // are a copy and can be added to.
        keys.insert({{"burst", "1"}, {"life", "2"}, {"startColor", "#ff0000ff"}, {"endColor", "#0000ffff"}});
        start(keys);
        runSeconds(1);
        EXPECT_PIXEL(shot(), place.x, place.y, {128, 0, 128}) << testing::PrintToString(keys);
    }
}

TEST_F(Particles, AreSentAtTheirRateUntilTheEndAndLeaveATrail) {
    ParticleSystem* system = start({{"rate", "30"}, {"duration", "1"}, {"life", "2"}});
    system->setRemovesWhenDone(true);
    runSeconds(0.5f);
    system->setPosition({20, 20});
    runSeconds(1);
    // Emission ended after one second at 30 a second, and at 1.5 seconds none has reached its life
    // of 2. Particles sent before the move stay at the old place.
    EXPECT_NEAR(system->particleCount(), 30, 1);
    EXPECT_PIXEL(shot(), 100, 100, kWhite);
    EXPECT_PIXEL(shot(), 20, 20, kWhite);
    // This makes 3.1 seconds, just past the last particle, which is born by 1 and lives 2.
    runSeconds(1.6f);
    EXPECT_TRUE(scene_->children().empty());

    system = start({{"rate", "100"}, {"maxParticles", "7"}});
    runSeconds(0.5f);
    // Half a second at this rate would send 50, but the maximum holds the count at 7.
    EXPECT_EQ(system->particleCount(), 7);
    system->stop();
    runSeconds(1);
    EXPECT_TRUE(system->isDone());
}

using Effects = PixelTest;

TEST_F(Effects, AFrameAnimationKeepsItsLastFrameOrRestoresTheEarlierOne) {
    const auto frameOf = [](Color color) { return solidSprite(color, {0, 0, 10, 10})->frame(); };
    const RefVector<SpriteFrame> frames{frameOf(kRed), nullptr, frameOf(kGreen)};
    Sprite* sprite = solidSprite(kWhite, {0, 0, 10, 10});
    scene_->addChild(sprite);

    sprite->runAction(forever(animate(frames, 0.2f, AfterAnimation::RestoreFrame)));
    // Samples fall at 0.1, 0.3 and 0.5 seconds, in the middle of a frame. Green at 0.3 shows that
    // the null frame is skipped and takes no time of its own.
    for (const Color expected : {kRed, kGreen, kRed}) {
        runSeconds(0.1f);
        EXPECT_PIXEL(shot(), 5, 5, expected);
        runSeconds(0.1f);
    }
    // Stopping in mid animation must also bring back the white frame.
    sprite->stopAllActions();
    EXPECT_PIXEL(shot(), 5, 5, kWhite);

    sprite->runAction(animate(frames, 0.2f));
    runSeconds(1);
    EXPECT_PIXEL(shot(), 5, 5, kGreen);
}

TEST_F(Effects, AFadeGoesThroughBlackToTheNextScene) {
    scene_->addChild(ColorLayer::create(kRed));
    Scene* next = Scene::createWith(ColorLayer::create(kBlue));
    Director::get().replaceScene(FadeTransition::create(1, next));
    // Samples come at each quarter of the fade: the old scene at half brightness, black in the
    // middle, the new scene at half and then in full.
    for (const Color expected : {Color{128, 0, 0}, kBlack, Color{0, 0, 128}, kBlue}) {
        runSeconds(0.25f);
        EXPECT_PIXEL(shot(), 5, 5, expected);
    }
    runFrames(2);
    EXPECT_EQ(Director::get().runningScene(), next);
}

} // namespace
