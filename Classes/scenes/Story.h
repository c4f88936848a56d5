// A one-page story: the narrator introduces the pets, and a button leads on to the map.
#pragma once

#include "framework/ParentScene.h"

namespace velmira {

class Story final : public ParentScene {
public:
    static Story* create() { return createAndInit<Story>(); }
    static Scene* createScene() { return Scene::createWith(create()); }

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    void nextAction() override;
    void onKeyReleasedCallBack(Key /*key*/) override { backHome(); }

private:
    void addPets();
    void addNextButton();
};

} // namespace velmira
