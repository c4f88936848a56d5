/*
 * Shows a picture behind a curtain that opens, then asks ControlManager for the place that
 * UserManager holds. That place must be set before the scene is built, since `init` already
 * records it in the settings.
 */
#include "framework/LoadingScene.h"

#include "core/Settings.h"
#include "framework/ButtonLayer2.h"
#include "framework/CoinBarLayer.h"
#include "framework/ControlManager.h"
#include "framework/Keys.h"
#include "framework/LoadingCurtain.h"
#include "framework/UserManager.h"
#include "scene/Actions.h"
#include "scene/ColorLayer.h"
#include "scene/Sprite.h"

#include <fmt/core.h>

namespace velmira {
namespace {

constexpr float kOpenDelay = 0.1f;

int targetPlace() {
    return UserManager::getInstance()->getGoScene();
}

} // namespace

bool LoadingScene::init() {
    if (!ParentScene::init())
        return false;
    // ParentScene::init creates both bars, so they can be hidden only after it has succeeded.
    coinBar_->setVisible(false);
    buttonBar_->setVisible(false);
    addListener(TouchListener::createBlocker());
    initLoad();
    return true;
}

void LoadingScene::initLoad() {
    Settings::get().setBool(fmt::format("{}{}", key::kRoomPrefix, targetPlace()), true);
    Settings::get().flush();

    addChild(ColorLayer::create(kWhite));
    Sprite* picture = Sprite::create("loading2/bg_loading.jpg");
    picture->setPosition(centre_);
    addChild(picture);
    LoadingCurtain* curtain = LoadingCurtain::create();
    addChild(curtain);

    // The place is asked for 0.1 + 1 = 1.1 s in, when the curtain has had its full opening time.
    runAction(sequence(delay(kOpenDelay), call([curtain] { curtain->open(); }),
                       delay(LoadingCurtain::kOpeningSeconds),
                       call([] { ControlManager::getInstance()->goScene(targetPlace()); })));
}

} // namespace velmira
