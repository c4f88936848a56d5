/*
 * Passes a host's calls on to the engine's singletons and to the one application. `load` sets the
 * pointer that `surfaceCreated`, `pause` and `resume` use unchecked, so it must run before them.
 */
#include "Driver.h"

#include "AppHook.h"
#include "Prelude.h"
#include "audio/Audio.h"
#include "core/Files.h"
#include "core/Screen.h"
#include "core/Settings.h"
#include "graphics/GlContext.h"
#include "scene/Application.h"
#include "scene/Director.h"
#include "scene/Input.h"

#include <algorithm>

namespace velmira::driver {
namespace {

Application* application = nullptr;
bool inBackground = false;

} // namespace

void load(const std::string& contentFolder, const std::string& dataFolder) {
    Files::get().setPackageRoot(contentFolder);
    Files::get().setWritablePath(dataFolder);
    application = &initApplication();
}

bool openAudio() {
    return Audio::get().openDevice();
}

bool surfaceCreated(Size pixels) {
    if (!gl::hasContext())
        gl::contextCreated();
    // The launch fits the screen to this size, so it has to be known first.
    Screen::get().setFrameSize(pixels);
    return application->onLaunch();
}

void surfaceResized(Size pixels) {
    const Size frame = Screen::get().frameSize();
    // The smaller ratio fits both sides: a frame of 800 x 600 on a surface of 1280 x 720 grows by
    // 1.2 to 960 x 720, with a margin of 160 on the left.
    const Size exact = frame * std::min(pixels.width / frame.width, pixels.height / frame.height);
    const Size shown{std::round(exact.width), std::round(exact.height)};
    const Vec2 margin = pixels.centre() - shown.centre();
    Screen::get().setViewport({Vec2{std::floor(margin.x), std::floor(margin.y)}, shown});
}

void update(float seconds) {
    Director::get().update(seconds);
}

void draw() {
    Director::get().draw();
}

float frameInterval() {
    return Director::get().frameInterval();
}

void touch(TouchPhase phase, int finger, Vec2 pixel) {
    Input::get().touch(phase, finger, Screen::get().pixelToPoint(pixel));
}

void backKey() {
    Input::get().keyReleased(Key::Back);
}

void pause() {
    // The exchange sets the flag and yields its old value, so a second pause stops here.
    if (std::exchange(inBackground, true))
        return;
    application->onBackground();
    Settings::get().flush();
}

void resume() {
    if (std::exchange(inBackground, false))
        application->onForeground();
}

bool wantsToQuit() {
    return Director::get().isQuitRequested();
}

void shutDown() {
    Director::get().shutDown();
    // Flushing after the scenes have gone also saves what they set while leaving.
    Settings::get().flush();
    Audio::get().closeDevice();
}

} // namespace velmira::driver
