/*
 * Shows three kinds of popup over a stage and checks what they change, when they close and whether
 * touches reach the stage below. The fixture is itself the delegate of the background choice and
 * keeps the reported numbers in order.
 */
#include "framework/UserManager.h"
#include "popups/DialogGoLayer.h"
#include "popups/DialogLayerTs.h"
#include "popups/ShowBgDelegate.h"
#include "popups/ShowBgLayer.h"
#include "scene/Label.h"
#include "support/StageTest.h"

#include <gmock/gmock.h>

namespace velmira {
namespace {

using namespace support;

class PromptsTest : public StageTest, public ShowBgDelegate {
protected:
    void showBgRtn(int number) override { chosen_.push_back(number); }

    // Finds the label through the next button's parent, so a prompt must be on screen. Without a
    // label the fallback text makes the comparison fail.
    static std::string message() {
        for (Node* child : findTag(DialogGoLayer::kNextTag)->parent()->children())
            if (const auto* label = dynamic_cast<Label*>(child))
                return label->text();
        return "no label";
    }

    UserManager& user_ = *UserManager::getInstance();
    std::vector<int> chosen_;
};

TEST_F(PromptsTest, TheNextStepPromptMovesTheTargetOnOnceAndStays) {
    struct Case {
        int target;
        const char* start;
        int button;
        int then;
    };
    // Next leads from 13 to 12, from 12 to 15 and from 15 to 16; 7 has no step after it, shows an
    // empty text and stays.
    for (const Case& each : {Case{13, "Done!", DialogGoLayer::kNextTag, 12},
                             {12, "After", DialogGoLayer::kNextTag, 15},
                             {15, "Moder", DialogGoLayer::kNextTag, 16},
                             {7, "", DialogGoLayer::kNextTag, 7},
                             {13, "Done!", DialogGoLayer::kMapTag, kGoSceneMap}}) {
        const RefPtr prompt = DialogGoLayer::create();
        // Set after the prompt is created, so the prompt has to read the target later than that.
        user_.setGoScene(each.target);
        show(prompt, 0.6f);
        EXPECT_EQ(message().substr(0, 5), each.start);

        tapTag(each.button);
        runSeconds(2);
        // Only the first button may count. From 13 the target becomes 12, and a second step would
        // wrongly take it to 15.
        tapTag(DialogGoLayer::kNextTag);
        tapTag(DialogGoLayer::kCloseTag);
        EXPECT_EQ(user_.getGoScene(), each.then);
        ASSERT_TRUE(prompt->isRunning());
        // The prompt does not leave by itself here, and one left behind could be found by tag in
        // the next pass.
        prompt->removeFromParent();
    }
}

TEST_F(PromptsTest, TheNextStepPromptKeepsTouchesFromTheSceneUntilItIsClosed) {
    show(DialogGoLayer::create(), 0.6f);
    EXPECT_EQ(timesPlayed("jump.mp3"), 1);
    EXPECT_FALSE(reachesStage({20, 20}));
    tapTag(DialogGoLayer::kCloseTag);
    EXPECT_TRUE(reachesStage({20, 20}));
}

TEST_F(PromptsTest, TheTipBannerRisesAndGoesByItselfWhateverIsTapped) {
    const RefPtr tip = show(DialogLayerTs::create(), 0.2f);
    const Node* banner = tip->children().back();
    EXPECT_LT(banner->boundingBox().top(), 0);
    runSeconds(0.7f);
    EXPECT_POINT(banner->position(), 480, 272);

    EXPECT_FALSE(reachesStage({480, 80}));
    // About 3.3 seconds in, the banner has sunk below the edge but the layer still runs; 0.3
    // seconds later touches reach the stage again.
    runSeconds(2.4f);
    EXPECT_TRUE(tip->isRunning());
    EXPECT_LT(banner->position().y, 0);
    runSeconds(0.3f);
    EXPECT_TRUE(reachesStage({480, 80}));
}

TEST_F(PromptsTest, TheBackgroundChoiceClosesOnAnyButtonAndReportsOnlyAPicture) {
    const auto closesAt = [this](Vec2 point, ShowBgDelegate* delegate) {
        // The reference keeps the popup alive after it closes, so that it can still be asked
        // whether it runs.
        const RefPtr popup = show(ShowBgLayer::create(), 0.6f);
        popup->setShowBgDelegate(delegate);
        EXPECT_FALSE(reachesStage(point));
        return !popup->isRunning();
    };
    EXPECT_TRUE(closesAt({480, 290}, this));
    EXPECT_TRUE(closesAt({300, 290}, this));
    // Without a delegate the popup must still close, and the choice goes unreported.
    EXPECT_TRUE(closesAt({660, 290}, nullptr));
    EXPECT_TRUE(closesAt({935, 540}, this));
    // Ten units further right the tap misses the button, and the popup stays open.
    EXPECT_FALSE(closesAt({945, 540}, this));
    EXPECT_THAT(chosen_, testing::ElementsAre(2, 1));
    EXPECT_EQ(timesPlayed("magic_zing.mp3"), 3);
}

} // namespace
} // namespace velmira
