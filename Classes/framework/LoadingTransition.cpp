/*
 * Drives the change of scene by a timetable: close, bring the incoming scene to the top, hold,
 * open, finish. The timetable rests on `kSeconds`, not on the duration given to `create`.
 */
#include "framework/LoadingTransition.h"

#include "core/Settings.h"
#include "framework/Keys.h"
#include "framework/LoadingCurtain.h"
#include "framework/Notifications.h"
#include "scene/Actions.h"

namespace velmira {
namespace {

// The hold is what the other two phases leave over: 4.5 - 1.5 - 1 = 2 s.
constexpr float kClosedSeconds =
    LoadingTransition::kSeconds - LoadingCurtain::kClosingSeconds - LoadingCurtain::kOpeningSeconds;

} // namespace

void LoadingTransition::onEnter() {
    Transition::onEnter();
    setIncomingOnTop(false);
    // `onExit` clears this flag, so a later transition plays in full unless something sets it
    // again.
    if (Settings::get().getBool(key::kFirstToHome)) {
        finish();
        return;
    }

    LoadingCurtain* curtain = LoadingCurtain::create();
    addChild(curtain);
    runAction(sequence(delay(LoadingCurtain::kClosingSeconds), call([this] { setIncomingOnTop(true); }),
                       delay(kClosedSeconds), call([curtain] { curtain->open(); }),
                       delay(LoadingCurtain::kOpeningSeconds), call([this] { finish(); })));
}

void LoadingTransition::onExit() {
    notification::post(notification::kLoadingTransitionEnd);
    Settings::get().setBool(key::kTipEnterNext, false);
    Settings::get().setBool(key::kFirstToHome, false);
    Transition::onExit();
}

} // namespace velmira
