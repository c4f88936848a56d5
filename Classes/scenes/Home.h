// The title screen: the pets round their house, whose door leads to the map.
#pragma once

#include "framework/ParentScene.h"

namespace engine {
class SkeletonNode;
}

namespace velmira {

class Home final : public ParentScene {
public:
    static Home* create() { return createAndInit<Home>(); }
    static Scene* createScene() { return Scene::createWith(create()); }

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    /// The back key asks whether to quit.
    void onKeyReleasedCallBack(Key key) override;

private:
    SkeletonNode* addScenery(std::string_view skeleton, int z);
    void addPets();
    void initMoreGame();
    void addPrivacyButton();

    void clickedMoreGameButton();
    void onButtonClick();
    void play(Vec2 touched);

    SkeletonNode* house_ = nullptr;
};

} // namespace velmira
