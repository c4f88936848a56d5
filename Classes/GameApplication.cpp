/*
 * Prepares the game at launch and halts or restarts the director and the sound as the game is
 * hidden or shown. `onLaunch` is a chain in which the order counts: database, settings, screen,
 * search paths, scene factories and then the home scene. On the way back a curtain covers the
 * running scene, and the news of the return is posted only once that curtain has had time to open.
 */
#include "GameApplication.h"

#include "3rdparty_depends/ZintInternalLibManager.h"
#include "AppHook.h"
#include "Layer/DressedPet.h"
#include "ad/MyAdManager.h"
#include "audio/Audio.h"
#include "comm/Db/DatabaseHelper.h"
#include "comm/Db/DbConn.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Screen.h"
#include "core/Settings.h"
#include "core/Singleton.h"
#include "framework/ControlManager.h"
#include "framework/Keys.h"
#include "framework/LoadingCurtain.h"
#include "framework/Notifications.h"
#include "framework/Tags.h"
#include "framework/UserManager.h"
#include "scene/Director.h"
#include "scene/Transition.h"
#include "scenes/AppMap.h"
#include "scenes/BrushTest.h"
#include "scenes/CakeEat.h"
#include "scenes/CakeLayer.h"
#include "scenes/Firework.h"
#include "scenes/Gift.h"
#include "scenes/Home.h"
#include "scenes/HouseLayer.h"
#include "scenes/PetDress.h"
#include "scenes/PetMake.h"
#include "scenes/Petvelmira.h"
#include "scenes/Room.h"
#include "scenes/SpineTest.h"
#include "scenes/Story.h"

namespace velmira {
namespace {

constexpr float kFrameInterval = 1.f / 60;

// Hands over functions, not scenes, so nothing is built here. It has to run before `goHome`.
void registerScenes() {
    ControlManager* scenes = ControlManager::getInstance();
    scenes->setFactory(SceneId::Home, Home::createScene);
    scenes->setFactory(SceneId::House, HouseLayer::createScene);
    scenes->setFactory(SceneId::Cake, CakeLayer::createScene);
    scenes->setFactory(SceneId::CakeEat, CakeEat::createScene);
    scenes->setFactory(SceneId::Story, Story::createScene);
    scenes->setFactory(SceneId::SpineTest, SpineTest::createScene);
    scenes->setFactory(SceneId::BrushTest, BrushTest::createScene);
    scenes->setFactory(SceneId::Map, AppMap::createScene);
    scenes->setFactory(SceneId::Room, Room::createScene);
    scenes->setFactory(SceneId::Grooming, Petvelmira::createScene);
    scenes->setFactory(SceneId::Gift, Gift::createScene);
    scenes->setFactory(SceneId::Firework, Firework::createScene);
    scenes->setFactory(SceneId::MakeOver, PetMake::createScene);
    scenes->setFactory(SceneId::DressUp, PetDress::createScene);
}

// A failed install ends the program here, so the rest of `onLaunch` can count on the database.
void installDatabase() {
    DatabaseHelper* helper = DatabaseHelper::getInstance();
    if (!helper->createDatabase(std::string(DbConn::kFileName)))
        log::fatal("lCreateRes: " + helper->failure());
}

// Sets `kIsLoaded` itself, which is what makes later launches skip it. A key added here therefore
// gets no value for players who have already run the game.
void writeFirstRunSettings() {
    Settings& settings = Settings::get();
    for (const auto name : {key::kIsLoaded, key::kIsFirstShowDaily, key::kIsSound, key::kShowRateUs})
        settings.setBool(name, true);
    for (const auto name : {key::kIsGetCoin, key::kIsMapPetCoin})
        settings.setBool(name, false);
    settings.setDouble(key::kPreTime, 0);
    settings.setInt(key::kCurrDay, 1);
    settings.setInt(key::kGoMapNum, 1);
    settings.flush();
}

// Overwrites these keys at every launch, so nothing kept under them outlasts a session. It shares
// no key with `writeFirstRunSettings`; a key moved here from there would lose its saved value each
// time.
void resetPerLaunchSettings() {
    Settings& settings = Settings::get();
    for (const auto name : {key::kBag4, key::kBag5, key::kCard3, key::kCard4, key::kCard5, key::kSetHair,
                            key::kSetSkin, key::kShowHandA, key::kShowHandB, key::kShowHandC, key::kShowHandD,
                            key::kDressEnter, key::kCakeEnter, key::kShowLock, key::kPlayRework,
                            key::kTipEnterNext, key::kMapScene, key::kIsHomeToMap})
        settings.setBool(name, false);
    for (const auto name : {key::kEnterHouseFirst, key::kFirstToHome})
        settings.setBool(name, true);
    settings.setInt(key::kDoSceneNum, 0);
    settings.setInt(key::kFirstEnter, 1);
    settings.setInt(key::kHairIndex, 0);
    settings.setString(key::kSkin, kNaturalSkin);
    settings.flush();
}

// Both callers ask only after `setupVisibleRect` has been given the frame and design sizes.
bool isHdScreen() {
    return KxVisibleRect::getHdDesignScale() < 1;
}

void fitScreen() {
    Screen& screen = Screen::get();
    KxVisibleRect::setupVisibleRect(screen.frameSize(), kDesignSize);
    screen.setVisibleSize(KxVisibleRect::getRealDesignSize());
    // Must agree with `searchPaths`: density 2 belongs to the pictures in "hd/", so both ask
    // `isHdScreen`.
    screen.setPixelDensity(isHdScreen() ? 2 : 1);
}

std::vector<std::string> searchPaths() {
    std::vector<std::string> folders = {"sd/",          "data/",       "skeleton/", "sound/fireworks/",
                                        "sound/model/", "sound/tool/", "sound/ui/"};
    // Goes in front of "sd/", which stays in the list for files that have no hd picture.
    if (isHdScreen())
        folders.insert(folders.begin(), "hd/");
    return folders;
}

void removeResumeCurtain() {
    Director::get().runningScene()->removeChildByTag(tag::kResumeOverlay);
}

void showResumeCurtain(Scene& running) {
    // If the game is hidden and shown again within the opening time, the former curtain is still
    // there; without this there would be two under one tag.
    removeResumeCurtain();
    LoadingCurtain* curtain = LoadingCurtain::create();
    curtain->open();
    running.addChild(curtain, zorder::kResumeOverlay, tag::kResumeOverlay);

    // A transition may end within the second, and its incoming scene must still hear that the game is back.
    const auto* transition = dynamic_cast<Transition*>(&running);
    // During a transition the curtain hangs on the transition, while the timer runs on the scene
    // that is coming in.
    Scene* lasting = transition ? transition->incoming() : &running;
    // Captures nothing and finds the curtain by its tag in whichever scene runs by then, so it
    // does not matter if the curtain has already gone along with a finished transition.
    lasting->runAfter(LoadingCurtain::kOpeningSeconds, [] {
        removeResumeCurtain();
        notification::post(notification::kDidEnterForeground);
    });
}

} // namespace

Application& initApplication() {
    log::write(log::Level::Debug, "main", "creating the application");
    return immortal<GameApplication>();
}

bool GameApplication::onLaunch() {
    installDatabase();
    if (!Settings::get().getBool(key::kIsLoaded))
        writeFirstRunSettings();
    // Follows the first-run settings, which give `kIsSound` its starting value.
    sound::applySwitch();
    UserManager::getInstance()->setModelid(1);
    resetPerLaunchSettings();
    MyAdManager::getInstance()->addLock();

    // Has to precede `searchPaths`, whose choice of folders depends on the fitted screen.
    fitScreen();
    sound::play(sound::kButton);
    Files::get().setSearchPaths(searchPaths());
    Director::get().setFrameInterval(kFrameInterval);

    UserManager::getInstance()->setSelPetName("petA");
    registerScenes();
    ControlManager::getInstance()->goHome();
    ZintInternalLibManager::getInstance()->doNewsBlast();
    return true;
}

void GameApplication::onBackground() {
    // Posted before the director pauses, so listeners hear it while the game still runs.
    notification::post(notification::kDidEnterBackground);
    Director::get().pause();
    Audio::get().pauseMusic();
    Audio::get().pauseAllEffects();
}

void GameApplication::onForeground() {
    Director::get().resume();
    Audio::get().resumeMusic();
    Audio::get().resumeAllEffects();
    MyAdManager::getInstance()->addLock();
    // Without a running scene there is neither a curtain nor a `kDidEnterForeground`, since the
    // curtain's timer is what posts it.
    if (Scene* running = Director::get().runningScene())
        showResumeCurtain(*running);
}

} // namespace velmira
