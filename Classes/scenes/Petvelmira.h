// The grooming scene: the pet's tools slide in one at a time, and each pays a coin when its work is done.
#pragma once

#include "framework/ParentScene.h"

#include <memory>
#include <set>

namespace engine {
class Image;
}

namespace velmira {

class ClickMoveSprite;
class Groomer;
class SpaTool;
class TouchSprite;

/// This class is the cycle that all tools share; what each does to the pet is the Groomer's business.
class Petvelmira final : public ParentScene {
public:
    static Petvelmira* create() { return createAndInit<Petvelmira>(); }
    static Scene* createScene() { return Scene::createWith(create()); }
    Petvelmira();
    ~Petvelmira() override;

    /// The pet's outline, outside which the shampoo raises no foam.
    PROPERTY(RefPtr<Image>, PImage, outline_);
    PROPERTY(RefPtr<ClickMoveSprite>, SelTool, tool_);

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onKeyReleasedCallBack(Key) override { backHome(); }
    void mapAction() override { leaveForMap(); }
    void nextAction() override;

private:
    void addBathroom();

    void createTool();
    void toolEnter();
    void toolReset();
    void toolOut();
    void updateTool();
    void slideTool(const RefPtr<Action>& slide);

    void onToolTouchBegan(TouchSprite& sender);
    void onToolTouchMoved(TouchSprite& sender);
    void onToolTouchEnded(TouchSprite& sender);
    /// Null for a tool whose id has no row.
    const SpaTool* rowOf(const Node& tool) const;
    void calIconPoint(const Node& tool, const SpaTool& row);

    /// Plays the tool's pick sound, once for each kind in a visit.
    void soundAction(const SpaTool& row);
    void soundActionLoop(const SpaTool& row);
    void stopUseSound();

    std::string pet_;
    std::unique_ptr<Groomer> groomer_;
    RefVector<SpaTool> rows_;
    std::size_t toolPosition_ = 0;
    /// The id of the tool whose cells are on the grid.
    int preparedToolId_ = 0;
    /// From the finger to where the tool works, and to where its particles start.
    Vec2 workOffset_;
    Vec2 effectOffset_;
    std::set<std::string> kindsPickedUp_;
    /// A tool is sliding.
    bool busy_ = false;
    /// The start of the drag in progress has been heard.
    bool dragging_ = false;
};

} // namespace velmira
