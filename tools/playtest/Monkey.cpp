/*
 * Alternates spells of random play with a handover that must leave the scene, until the time is
 * used up. A spell is a run of actions, each a tap, a drag or an interruption followed by a short
 * rest, and its frames are counted by scene. The choices draw from the session's generator, so
 * adding, dropping or reordering a draw changes the whole play for a given seed.
 */
#include "Monkey.h"

#include "Child.h"
#include "Driver.h"
#include "Session.h"
#include "Stage.h"
#include "Words.h"
#include "audio/Audio.h"
#include "core/Screen.h"
#include "framework/Tags.h"
#include "scene/Node.h"

#include <fmt/format.h>

namespace playtest {
namespace {

using namespace engine;
using namespace velmira;

constexpr float kLongestRestSeconds = 0.4f;
constexpr int kMostStrokes = 5;
/// Enough to rub a pet all over in a few drags.
constexpr int kMostStrokesWhenAbsorbed = 16;
constexpr float kShortestSpellSeconds = 5;
constexpr float kLongestSpellSeconds = 200;

class Monkey final {
public:
    explicit Monkey(Session& session) : session_(session) {}

    /// Returns how long it was.
    float playSpell(float mostSeconds) {
        // True for two spells in three, as the draw is 0, 1 or 2.
        absorbed_ = below(3) > 0;
        // The product of two fractions averages a quarter, so an uncapped spell lasts about 54
        // seconds on average.
        const float seconds =
            std::min(mostSeconds, std::lerp(kShortestSpellSeconds, kLongestSpellSeconds, skewed()));
        const long lastFrame = session_.framesPlayed() + std::lround(seconds * Session::kFramesPerSecond);
        // An action once begun is finished, so a spell can run a little past its last frame; the
        // planned length is what gets returned.
        while (session_.framesPlayed() < lastFrame) {
            const int firstFrame = session_.framesPlayed();
            // Looked up before the action, which may change the scene: its frames go to the scene
            // where it began.
            int& frames = framesIn_[stage::sceneClass()];
            act();
            frames += session_.framesPlayed() - firstFrame;
        }
        return seconds;
    }

    /// Finishing a scene also takes the monkey to those that it seldom reaches alone.
    void handOverToChild(bool forGood) {
        if (forGood || below(2) == 0)
            leaveForMap(session_);
        else
            finishScene(session_);
        // Checked after the handover, so a loop that should have ended with the old scene is
        // caught in the new one.
        if (const auto looping = Audio::get().loopingEffects(); !looping.empty())
            throw Failure(looping.front() + " is still heard in " + stage::sceneClass());
    }

    void report() const {
        for (const auto& [scene, frames] : framesIn_)
            fmt::print("monkey: {} s in {}\n", frames / Session::kFramesPerSecond, scene);
    }

private:
    float fraction() { return std::uniform_real_distribution<float>()(session_.random()); }
    /// A fraction that is mostly small.
    float skewed() { return fraction() * fraction(); }
    // Both bounds of the distribution are inclusive, hence the 1 taken off; `count` must be at
    // least 1.
    int below(int count) { return std::uniform_int_distribution(0, count - 1)(session_.random()); }
    Vec2 anywhere() { return Screen::get().visibleSize().pointAt({fraction(), fraction()}); }

    void act() {
        // Out of 100 actions about 60 are taps, 36 drags and 4 interruptions.
        const float roll = fraction();
        if (roll < 0.6f)
            session_.tap(target());
        else if (roll < 0.96f)
            drag();
        else
            interrupt();
        session_.wait(skewed() * kLongestRestSeconds);
    }

    /// As often as not something that listens, since blind taps seldom get past a menu.
    Vec2 target() {
        auto nodes = stage::visibleNodes();
        std::erase_if(nodes, [&](const Node* node) {
            return node->listeners().empty() ||
                   (absorbed_ && (node->tag() == tag::kMap || node->tag() == tag::kBack));
        });
        const std::vector<Vec2> places = stage::middlesOnScreen(nodes);
        // The empty list is ruled out first, since oneOf() needs something to choose from.
        return places.empty() || below(2) == 0 ? anywhere() : session_.oneOf(places);
    }

    void drag() {
        session_.touchDown(target());
        session_.wait(fraction() * kLongestRestSeconds);
        const bool rubs = absorbed_ && stage::sceneClass() == "Petvelmira";
        // Rubbing takes 1 to 16 strokes. Otherwise half the drags have none, which makes them a
        // long press, and the rest have 1 to 5.
        const int strokes =
            below(2) == 0 && !rubs ? 0 : below(rubs ? kMostStrokesWhenAbsorbed : kMostStrokes) + 1;
        for (int stroke = 0; stroke < strokes; ++stroke)
            session_.touchMove(mix(anywhere(), Screen::get().visibleSize().centre(), fraction()));
        // This one comes while the finger is still down.
        if (fraction() < 0.05f)
            interrupt();
        if (fraction() < 0.1f)
            session_.touchCancel();
        else
            session_.touchUp();
    }

    void interrupt() {
        if (!absorbed_ && below(2) == 0)
            return session_.back();
        driver::pause();
        session_.wait(fraction());
        driver::resume();
    }

    Session& session_;
    std::map<std::string, int> framesIn_;
    /// It does not aim for the exits, and so gets deep into an activity.
    bool absorbed_ = false;
};

} // namespace

void playAtRandom(Session& session, float seconds) {
    Monkey monkey(session);
    do {
        // A spell is never longer than what is left, so the last brings this to exactly 0: of 130
        // seconds, spells of 80 and 120 become 80 and 50.
        seconds -= monkey.playSpell(seconds);
        monkey.handOverToChild(seconds <= 0);
    } while (seconds > 0);
    monkey.report();
}

} // namespace playtest
