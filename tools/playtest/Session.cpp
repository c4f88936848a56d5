/*
 * Runs the game frame by frame in simulated time and feeds it touches and keys. Everything that
 * takes time goes through frame(), which updates the game, draws now and then and checks the
 * coins. Log messages arrive through a sink and are sorted into the full log and the problems,
 * both under one mutex, until somebody asks for them.
 */
#include "Session.h"

#include "Driver.h"
#include "Words.h"
#include "audio/Audio.h"
#include "comm/Db/SqlReport.h"
#include "core/Random.h"
#include "core/Screen.h"
#include "desktop/Console.h"
#include "framework/Coins.h"
#include "graphics/Image.h"

namespace playtest {
namespace {

namespace driver = velmira::driver;
using namespace engine;

// Updates run at 60 frames a simulated second, but only 6 of them are drawn.
constexpr int kFramesPerDraw = 10;
constexpr float kPointsPerFrame = 12;
/// The first transition ends at once, but it takes this long for the first scene to stand.
constexpr int kLaunchFrames = 3;

} // namespace

Session::Session(const Options& options)
    : options_(options),
      surface_(static_cast<int>(options.size.width), static_cast<int>(options.size.height)),
      random_(options.seed) {
    // Comes before loading, so that problems met there are recorded too.
    listenToLog();
    seedRandom(options.seed);
    driver::load(options.content, options.data);
    if (options.withAudio && !driver::openAudio())
        log::fatal("there is no audio device");
    if (!options.withoutHost)
        host_ = desktop::JavaHost::start({options.content, options.data, options.data}, *this);
    if (!driver::surfaceCreated(options.size))
        log::fatal("the game did not start");
    for (int i = 0; i < kLaunchFrames; ++i)
        frame();
}

Session::~Session() {
    // The sink goes last, so messages from the shutdown are still kept. It has to go, because it
    // holds a pointer to this session.
    driver::shutDown();
    host_.reset();
    log::setSink({});
}

Vec2 Session::oneOf(const std::vector<Vec2>& points) {
    // The list must not be empty: its size less 1 would wrap round to a huge index.
    return points[std::uniform_int_distribution<std::size_t>(0, points.size() - 1)(random_)];
}

void Session::frame() {
    if (host_)
        host_->settle();
    driver::update(1.f / kFramesPerSecond);
    if (++frames_ % kFramesPerDraw == 0)
        driver::draw();
    watchCoins();
}

void Session::wait(float seconds) {
    // Rounds to whole frames: 0.4 seconds are 24 frames, and less than half a frame is no wait at
    // all.
    for (long left = std::lround(seconds * kFramesPerSecond); left > 0; --left)
        frame();
}

void Session::touchDown(Vec2 point) {
    send(TouchPhase::Began, point);
}

void Session::touchMove(Vec2 point) {
    // A copy, since each send() moves finger_.
    const Vec2 start = finger_;
    // 30 points make 2.5 steps, rounded up to 3 moves of 10 points. A move to the same place sends
    // nothing and takes no frame.
    const float steps = std::ceil(start.distanceTo(point) / kPointsPerFrame);
    for (int step = 1; step <= static_cast<int>(steps); ++step)
        send(TouchPhase::Moved, mix(start, point, step / steps));
}

void Session::tap(Vec2 point) {
    touchDown(point);
    touchUp();
}

void Session::back() {
    driver::backKey();
    frame();
}

void Session::saveShot(const std::string& file) {
    const auto path = options_.shots / file;
    std::filesystem::create_directories(path.parent_path());
    // The last picture drawn can be nine frames old, so a fresh one is made.
    driver::draw();
    if (!surface_.read()->save(path))
        throw Failure("cannot write " + path.string());
}

std::vector<std::string> Session::logLines() const {
    const std::lock_guard lock(logMutex_);
    return logLines_;
}

void Session::forget() {
    Audio::get().forgetPlayedEffects();
    const std::lock_guard lock(logMutex_);
    logLines_.clear();
}

std::vector<std::string> Session::takeProblems() {
    const std::lock_guard lock(logMutex_);
    const int failed = velmira::sql::failureCount();
    // The count is a running total. Several failures since the last call make one problem.
    if (std::exchange(failedStatements_, failed) != failed)
        problems_.emplace_back("a database statement failed");
    return std::exchange(problems_, {});
}

void Session::listenToLog() {
    log::setSink([this](log::Level level, std::string_view tag, std::string_view text) {
        const std::lock_guard lock(logMutex_);
        logLines_.emplace_back(text);
        // Problems are not printed here but left for takeProblems(); they are in the log as well.
        if (level >= log::Level::BadFile)
            problems_.emplace_back(text);
        else
            desktop::printQuietly(level, tag, text);
    });
}

void Session::watchCoins() {
    const int coins = velmira::coins::count();
    // The exchange stands first so that the count is stored even without tracing. coins_ starts
    // empty, so the first count always differs.
    if (std::exchange(coins_, coins) != coins && options_.tracesCoins) {
        fmt::print("coins {}\n", coins);
        std::fflush(stdout);
    }
    if (coins < 0)
        throw Failure(fmt::format("the player has {} coins", coins));
}

void Session::send(TouchPhase phase, Vec2 point) {
    finger_ = point;
    // A move keeps the state as it was, so it cannot put a lifted finger down; an end or a cancel
    // clears it.
    fingerDown_ = phase == TouchPhase::Began || (fingerDown_ && phase == TouchPhase::Moved);
    // Converts visible points to surface pixels: with 960 points across a surface of 1920, (100,
    // 50) becomes (200, 100). The one factor serves both axes.
    driver::touch(phase, 0, point * (options_.size.width / Screen::get().visibleSize().width));
    frame();
}

void Session::alert(const std::string& message) {
    log::info("alert: {}", message);
}

void Session::openUrl(const std::string& address) {
    log::info("open: {}", address);
}

} // namespace playtest
