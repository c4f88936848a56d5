/*
 * Steps the engine by hand so that tests decide how much time passes. Frames have a fixed length,
 * and each finger event is handed to the input and followed by one frame. The touch functions
 * share one variable with the finger's last place, so a move or a release goes on from where the
 * event before it ended. The scratch folder and the log capture take effect in their constructors
 * and are undone in their destructors.
 */
#include "support/Support.h"

#include "scene/Director.h"
#include "scene/Input.h"
#include "scene/Scene.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace support {
namespace {

constexpr float kPointsPerFrame = 12;
// Outlives a single test, so a gesture has to begin with touchDown(), which sets it afresh.
Vec2 finger;

void send(TouchPhase phase, Vec2 point) {
    finger = point;
    Input::get().touch(phase, 0, point);
    runFrames(1);
}

} // namespace

std::string contentDir() {
    return VELMIRA_CONTENT_DIR "/";
}

std::string fixturesDir() {
    return VELMIRA_FIXTURES_DIR "/";
}

TempDir::TempDir() : path_(std::filesystem::temp_directory_path() / "velmira-test-XXXXXX") {
    // mkdtemp fills in the six X's in place and needs them at the very end, so the slash is added
    // only afterwards.
    if (!::mkdtemp(path_.data()))
        log::fatal("cannot make a temporary folder");
    path_ += '/';
}

TempDir::~TempDir() {
    // With an error code remove_all does not throw for a file that cannot be deleted; an exception
    // leaving a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::write(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path file = path_ + name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

LogCapture::LogCapture() {
    log::setSink([this](log::Level level, std::string_view, std::string_view text) {
        lines_.emplace_back(level, text);
    });
}

LogCapture::~LogCapture() {
    // The sink writes to lines_ through this object, so it has to be taken out before the object
    // goes.
    log::setSink({});
}

std::vector<std::string> LogCapture::lines(log::Level lowest) const {
    std::vector<std::string> texts;
    for (const auto& [level, text] : lines_)
        if (level >= lowest)
            texts.push_back(text);
    return texts;
}

Scene* runEmptyScene() {
    Scene* scene = Scene::create();
    Director::get().replaceScene(scene);
    runFrames(1);
    return scene;
}

void runFrames(int count) {
    for (int i = 0; i < count; ++i)
        Director::get().update(kFrameSeconds);
}

void runSeconds(float seconds) {
    // Rounds to the nearest frame: half a second is 30 frames.
    runFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

void touchDown(Vec2 point) {
    send(TouchPhase::Began, point);
}

void touchMove(Vec2 point) {
    // A move of 30 points takes three frames, of 12, 12 and 6 points. The last step sends the
    // target itself rather than a computed point, so the comparison comes out exactly equal and
    // the loop ends. If the finger is already there, no event is sent and no frame passes.
    while (finger != point) {
        const float distance = finger.distanceTo(point);
        send(TouchPhase::Moved,
             distance <= kPointsPerFrame ? point : finger + (point - finger) * (kPointsPerFrame / distance));
    }
}

void touchUp() {
    send(TouchPhase::Ended, finger);
}

void tap(Vec2 point) {
    touchDown(point);
    touchUp();
}

void drag(Vec2 from, Vec2 to) {
    touchDown(from);
    touchMove(to);
    touchUp();
}

} // namespace support

namespace engine {

void PrintTo(const Vec2& point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

void PrintTo(const Size& size, std::ostream* out) {
    *out << fmt::format("{}x{}", size.width, size.height);
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("{}x{} at ({}, {})", rect.size.width, rect.size.height, rect.origin.x, rect.origin.y);
}

} // namespace engine
