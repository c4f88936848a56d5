// Small tools that most tests use: a scratch folder, the log, simulated time and a finger.
#pragma once

#include "core/Geometry.h"
#include "core/Log.h"

#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace support {

inline constexpr float kFrameSeconds = 1.f / 60;

/// The packed content and tests/fixtures, each with a trailing slash.
std::string contentDir();
std::string fixturesDir();

/// A new empty folder that goes with this object.
class TempDir final {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    ~TempDir();

    /// With a trailing slash.
    const std::string& path() const { return path_; }
    /// Writes a file, and the folders on the way to it, and returns its path.
    std::string write(const std::string& name, std::string_view bytes) const;

private:
    std::string path_;
};

/// Collects the log while it lives.
class LogCapture final {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    ~LogCapture();

    /// The texts logged at `lowest` or above.
    std::vector<std::string> lines(engine::log::Level lowest = engine::log::Level::Warning) const;

private:
    std::vector<std::pair<engine::log::Level, std::string>> lines_;
};

/// Makes a new empty scene the running one.
engine::Scene* runEmptyScene();

/// Runs frames of game logic, without drawing.
void runFrames(int count);
void runSeconds(float seconds);

// One finger, in points of the scene. A frame passes after each event; a move travels 12 points a frame.
void touchDown(engine::Vec2 point);
void touchMove(engine::Vec2 point);
void touchUp();
void tap(engine::Vec2 point);
void drag(engine::Vec2 from, engine::Vec2 to);

} // namespace support

namespace engine {
// How GoogleTest prints these in a failure.
void PrintTo(const Vec2& point, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
} // namespace engine

#define EXPECT_POINT(actual, ...)                                                                            \
    EXPECT_LE((actual).distanceTo(engine::Vec2{__VA_ARGS__}), 0.01f)                                         \
        << "it is " << testing::PrintToString(actual)
