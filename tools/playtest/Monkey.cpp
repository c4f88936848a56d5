#include "Monkey.h"

#include "Driver.h"
#include "Session.h"
#include "Stage.h"
#include "core/Screen.h"
#include "scene/Node.h"

namespace playtest {
namespace {

using namespace engine;

constexpr float kLongestRestSeconds = 0.4f;
constexpr int kMostStrokes = 5;

class Monkey final {
public:
    explicit Monkey(Session& session) : session_(session) {}

    void act() {
        const float roll = fraction();
        if (roll < 0.6f)
            session_.tap(target());
        else if (roll < 0.96f)
            drag();
        else
            interrupt();
        session_.wait(fraction() * fraction() * kLongestRestSeconds);
    }

private:
    float fraction() { return std::uniform_real_distribution<float>()(session_.random()); }
    int below(int count) { return std::uniform_int_distribution(0, count - 1)(session_.random()); }
    Vec2 anywhere() { return Screen::get().visibleSize().pointAt({fraction(), fraction()}); }

    /// As often as not something that listens, since blind taps seldom get past a menu.
    Vec2 target() {
        const Rect screen(Vec2{}, Screen::get().visibleSize());
        auto nodes = stage::visibleNodes();
        std::erase_if(nodes, [&](const Node* node) {
            return node->listeners().empty() || !screen.contains(stage::middleOf(*node));
        });
        return nodes.empty() || below(2) == 0
                   ? anywhere()
                   : stage::middleOf(*nodes[below(static_cast<int>(nodes.size()))]);
    }

    void drag() {
        session_.touchDown(target());
        session_.wait(fraction() * kLongestRestSeconds);
        for (int strokes = below(kMostStrokes); strokes >= 0; --strokes)
            session_.touchMove(mix(anywhere(), Screen::get().visibleSize().centre(), fraction()));
        if (fraction() < 0.05f)
            interrupt();
        if (fraction() < 0.1f)
            session_.touchCancel();
        else
            session_.touchUp();
    }

    void interrupt() {
        if (below(2) == 0)
            return session_.back();
        velmira::driver::pause();
        session_.wait(fraction());
        velmira::driver::resume();
    }

    Session& session_;
};

} // namespace

void playAtRandom(Session& session, float seconds) {
    const long lastFrame = session.framesPlayed() + std::lround(seconds * Session::kFramesPerSecond);
    for (Monkey monkey(session); session.framesPlayed() < lastFrame;)
        monkey.act();
}

} // namespace playtest
