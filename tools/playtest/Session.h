// One launch of the real game on an offscreen surface, with simulated time and one finger.
#pragma once

#include "Options.h"
#include "desktop/JavaHost.h"
#include "graphics/OffscreenSurface.h"
#include "scene/Touch.h"

#include <mutex>
#include <optional>
#include <random>
#include <vector>

namespace playtest {

class Session final : desktop::JavaHost::Delegate {
public:
    static constexpr int kFramesPerSecond = 60;

    /// Launches the game. Throws when it does not start.
    explicit Session(const Options& options);
    ~Session() override;

    const Options& options() const { return options_; }
    std::mt19937& random() { return random_; }
    engine::Vec2 oneOf(const std::vector<engine::Vec2>& points);

    /// Throws if it leaves the player with fewer than no coins.
    void frame();
    void wait(float seconds);
    int framesPlayed() const { return frames_; }

    // In visible points. A frame passes after each event; a move travels 12 points a frame.
    void touchDown(engine::Vec2 point);
    void touchMove(engine::Vec2 point);
    void touchUp() { send(engine::TouchPhase::Ended, finger_); }
    void touchCancel() { send(engine::TouchPhase::Cancelled, finger_); }
    void tap(engine::Vec2 point);
    bool isFingerDown() const { return fingerDown_; }
    void back();

    void saveShot(const std::string& file);
    void setPermissionGranted(bool granted) { permissionGranted_ = granted; }

    /// The log, with the host's alerts as "alert: TEXT" and the addresses it opened as "open: ADDRESS".
    std::vector<std::string> logLines() const;
    /// Forgets the log and the effects played.
    void forget();
    /// The bad files, assertions and failed statements since the last call.
    std::vector<std::string> takeProblems();

private:
    void listenToLog();
    void watchCoins();
    void send(engine::TouchPhase phase, engine::Vec2 point);
    void alert(const std::string& message) override;
    void openUrl(const std::string& address) override;
    bool grantsPermissions() override { return permissionGranted_; }

    Options options_;
    mutable std::mutex logMutex_;
    std::vector<std::string> logLines_;
    std::vector<std::string> problems_;
    engine::OffscreenSurface surface_;
    std::unique_ptr<desktop::JavaHost> host_;
    std::mt19937 random_;
    engine::Vec2 finger_;
    int frames_ = 0;
    std::optional<int> coins_;
    int failedStatements_ = 0;
    bool fingerDown_ = false;
    bool permissionGranted_ = true;
};

} // namespace playtest
