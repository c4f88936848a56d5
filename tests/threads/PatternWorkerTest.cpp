/*
 * Tests how a pattern loads from line art while its canvas is in use, and what happens when the
 * canvas goes away first. The fixture draws a grid into a scratch folder and is itself the load's
 * delegate, noting each progress value and the thread on which each end is reported. The tests
 * step frames by hand and judge mainly by those two lists.
 */
#include "Scribble/Pattern.h"
#include "Scribble/ScribbleLineFrameNode.h"
#include "graphics/Image.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "support/Support.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace velmira;
using namespace support;
using testing::Contains;
using testing::Not;
using testing::StartsWith;

namespace {

// The lines lie at 0, 20 and so on to 580, each one pixel wide, which leaves 30 by 30 separate
// cells of 19 pixels a side.
constexpr int kSide = 600;
constexpr int kCell = 20;

class PatternWorker : public testing::Test, public PatternLoadDelegate {
protected:
    PatternWorker() {
        Image grid(kSide, kSide);
        for (int along = 0; along < kSide; ++along) {
            for (int line = 0; line < kSide; line += kCell) {
                grid.setPixel(along, line, kBlack);
                grid.setPixel(line, along, kBlack);
            }
        }
        grid.save(lineArt_);
    }

    // This body runs before the members are destroyed, so the director shuts down while the lists
    // and the folder still exist.
    ~PatternWorker() override { Director::get().shutDown(); }

    ScribbleLineFrameNode* startCanvas() {
        ScribbleLineFrameNode* canvas = ScribbleLineFrameNode::create({kSide, kSide});
        canvas->setDelegate(this);
        canvas->setPattern(lineArt_, true, 0);
        scene_->addChild(canvas);
        return canvas;
    }

    void loadPercent(Pattern*, float progress) override { progress_.push_back(progress); }
    void loadEnded(Pattern*) override { endedOn_.push_back(std::this_thread::get_id()); }

    TempDir folder_;
    // Has to stay below folder_, whose path it reads: members are initialised in the order of
    // their declaration.
    std::string lineArt_ = folder_.path() + "grid.png";
    Scene* scene_ = runEmptyScene();
    std::vector<float> progress_;
    std::vector<std::thread::id> endedOn_;
};

TEST_F(PatternWorker, HandsOverOnceOnTheEngineThreadWhileTheCanvasIsInUse) {
    const LogCapture log;
    ScribbleLineFrameNode* canvas = startCanvas();
    Pattern* pattern = canvas->getPatternNode();
    // Moves, paints and asks for a fill in each frame, to disturb the load for as long as it runs.
    while (endedOn_.empty()) {
        canvas->setPosition({static_cast<float>(progress_.size() % 100), 0});
        canvas->paint(Vec2{10, 10});
        pattern->fillPatternAsync();
        runFrames(1);
    }
    // Leaves time for a second report to arrive, which the comparison with a list of one thread
    // would show.
    runFrames(3);

    EXPECT_THAT(log.lines(log::Level::Debug), Not(Contains(StartsWith("lTouchedColor"))));
    EXPECT_EQ(endedOn_, std::vector{std::this_thread::get_id()});
    EXPECT_TRUE(std::ranges::is_sorted(progress_));
    EXPECT_GT(progress_.back(), 0.99f);
    EXPECT_EQ(std::ranges::count(pattern->getPatternImage()->pixels(), kTransparent), 0);
}

TEST_F(PatternWorker, EndsWithItsNode) {
    // The first round replaces the pattern before running a frame of its own; the second waits
    // until the latest progress is above zero.
    for (const bool underWay : {false, true}) {
        ScribbleLineFrameNode* canvas = startCanvas();
        while (underWay && (progress_.empty() || progress_.back() == 0))
            runFrames(1);
        // The first worker goes with its replaced pattern, and the second with the canvas.
        canvas->setPattern(lineArt_, true, 0);
        canvas->removeFromParent();
        // Forgets ends reported before the removal, so that only those from the next three frames
        // count.
        endedOn_.clear();
        runFrames(3);
        EXPECT_TRUE(endedOn_.empty());
    }
}

} // namespace
