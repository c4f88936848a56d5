// A loading screen that is a scene of its own: the curtain opens, and the place in GoScene follows.
#pragma once

#include "framework/ParentScene.h"

namespace velmira {

/// It takes every touch, and notes in the settings that it has led to that place.
class LoadingScene final : public ParentScene {
public:
    static LoadingScene* create() { return createAndInit<LoadingScene>(); }
    static Scene* scene() { return Scene::createWith(create()); }

    bool init() override;

    void showLoading(float /*seconds*/) {}
    void goScene(float /*seconds*/) {}

private:
    void initLoad();
};

} // namespace velmira
