// The party table, where the child feeds the decorated cake to the four pets, one tap to a bite.
#pragma once

#include "framework/ParentScene.h"

namespace velmira {

/// The cake and the number of its plate come from the UserManager. Without a cake the taps still count.
class CakeEat final : public ParentScene {
public:
    /// The pets' tags start here, from left to right.
    static constexpr int kFirstPetTag = 200;

    static CakeEat* create() { return createAndInit<CakeEat>(); }
    static Scene* createScene() { return Scene::createWith(create()); }

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void mapAction() override;
    void confirmAction() override;
    /// Any key goes home.
    void onKeyReleasedCallBack(Key key) override;

private:
    void addPets();
    void layTable();
    void serveCake();

    void onTouch(Vec2 location);
    void feedPets();

    /// Until the first touch.
    Node* hintHand_ = nullptr;
    bool confirmShown_ = false;
};

} // namespace velmira
